// Which component draws each page's main area. The screens are written in src/screens/; each
// one replaces its placeholder here when it lands.
import type { FunctionComponent } from "preact";

import type { ScreenKey } from "../pages";
import { Home } from "../screens/home/Home";
import { Disclaimer } from "../screens/info/Disclaimer";
import { Privacy } from "../screens/info/Privacy";
import { Terms } from "../screens/info/Terms";
import { Learn } from "../screens/learn/Learn";
import { LearnStart } from "../screens/learn/LearnStart";
import { LayoutGuide } from "../screens/learn/LayoutGuide";
import { PracticeClient } from "../screens/practice/PracticeClient";
import { NotFound } from "./NotFound";
import { useRoute } from "./router";

function Placeholder() {
  const { page } = useRoute();
  const heading = page.title.split(" · ")[0].split(":")[0];
  return (
    <section class="placeholder wrap">
      <h1 class="display-2">{page.screen === "home" ? "Hindi & English typing for Rajasthan exams." : heading}</h1>
      <p class="lede">This screen is being built.</p>
    </section>
  );
}

export const SCREENS: Record<ScreenKey, FunctionComponent> = {
  home: Home,
  today: Placeholder,
  practice: PracticeClient,
  exam: Placeholder,
  exams: Placeholder,
  examInfo: Placeholder,
  learn: Learn,
  learnStart: LearnStart,
  layoutGuide: LayoutGuide,
  keys: Placeholder,
  progress: Placeholder,
  account: Placeholder,
  privacy: Privacy,
  terms: Terms,
  disclaimer: Disclaimer,
  notFound: NotFound,
};
