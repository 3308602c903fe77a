// In-app navigation. Every page's screen is in the one bundle, so moving between pages needs no
// request: a click on a link inside the app swaps the screen in the main area, keeps the header,
// footer and dialog as they are, and sets the document title, as a fresh load of that page would.
import { createContext, type ComponentChildren } from "preact";
import { useContext, useEffect, useState } from "preact/hooks";

import { pageFor, type Page } from "../pages";

export interface Route {
  page: Page;
  /** The address as shown, e.g. "/learn/remington" (the not-found page keeps the typed address). */
  path: string;
  /** The query, with its "?", or "". Screens read their parameters ("source", "preset") here. */
  search: string;
}

export function routeFor(loc: { pathname: string; search: string }): Route {
  const page = pageFor(loc.pathname);
  return { page, path: page.screen === "notFound" ? loc.pathname : page.path, search: loc.search };
}

const RouteContext = createContext<Route>(routeFor({ pathname: "/", search: "" }));

export function useRoute(): Route {
  return useContext(RouteContext);
}

const NAVIGATE_EVENT = "vn:navigate";

/** Moves to an address inside the app without reloading the document. */
export function navigate(href: string, options: { replace?: boolean } = {}): void {
  const url = new URL(href, location.href);
  if (url.origin !== location.origin) {
    location.assign(url.href);
    return;
  }
  if (options.replace) history.replaceState(null, "", url.pathname + url.search + url.hash);
  else history.pushState(null, "", url.pathname + url.search + url.hash);
  window.dispatchEvent(new Event(NAVIGATE_EVENT));
  if (!url.hash) window.scrollTo(0, 0);
}

// Which clicks are ours: a plain left click on a link to a page of this origin that the page has
// not handled itself. Anything else (new window, download, modifier keys, in-page anchors, blob
// addresses, stored files) is the browser's to handle.
function inAppTarget(e: MouseEvent): HTMLAnchorElement | null {
  if (e.defaultPrevented || e.button !== 0 || e.metaKey || e.ctrlKey || e.shiftKey || e.altKey) return null;
  const a = (e.target as Element | null)?.closest?.("a[href]") as HTMLAnchorElement | null;
  if (!a || a.hasAttribute("download")) return null;
  if (a.target && a.target !== "_self") return null;
  const url = new URL(a.href, location.href);
  if (url.origin !== location.origin || url.protocol !== location.protocol) return null;
  // A stored file other than a page (a picture, a generated file) is the browser's to open.
  if (/\.[A-Za-z0-9]+$/.test(url.pathname) && !url.pathname.endsWith(".html")) return null;
  if (url.hash && url.pathname === location.pathname && url.search === location.search) return null;
  return a;
}

export function Router({ children }: { children: ComponentChildren }) {
  const [route, setRoute] = useState<Route>(() => routeFor(location));

  useEffect(() => {
    const sync = () => setRoute(routeFor(location));
    const onClick = (e: MouseEvent) => {
      const a = inAppTarget(e);
      if (!a) return;
      e.preventDefault();
      navigate(a.href);
    };
    window.addEventListener(NAVIGATE_EVENT, sync);
    window.addEventListener("popstate", sync);
    document.addEventListener("click", onClick);
    return () => {
      window.removeEventListener(NAVIGATE_EVENT, sync);
      window.removeEventListener("popstate", sync);
      document.removeEventListener("click", onClick);
    };
  }, []);

  useEffect(() => {
    document.title = route.page.title;
  }, [route.page]);

  return <RouteContext.Provider value={route}>{children}</RouteContext.Provider>;
}
