// The sticky exam banner along the bottom of the window.
import { useEffect, useState } from "preact/hooks";

import { ctaShown } from "./sticky";

function shownNow(): boolean {
  const footer = document.querySelector(".site-footer");
  return ctaShown(window.scrollY, window.innerHeight, footer ? footer.getBoundingClientRect().top : null);
}

export function StickyCta() {
  const [shown, setShown] = useState(false);
  useEffect(() => {
    const check = () => setShown(shownNow());
    check();
    window.addEventListener("scroll", check, { passive: true });
    return () => window.removeEventListener("scroll", check);
  }, []);
  // Hidden, it is out of the way of everyone: off screen, silent and out of the tab order.
  return (
    <div class={"sticky-cta" + (shown ? " is-shown" : "")} aria-hidden={!shown} data-focus-hide>
      <p class="sticky-cta-text">Ready for the real thing? A 10-minute RSSB-style Hindi or English passage, timed and marked.</p>
      <a class="button primary small" href="/exam?preset=rssb-ldc-typing-test" tabIndex={shown ? undefined : -1}>
        Start exam mode
      </a>
    </div>
  );
}
