// Which component draws each page's main area. The screens are written in src/screens/; each
// one replaces its placeholder here when it lands.
import type { FunctionComponent } from "preact";

import type { ScreenKey } from "../pages";
import { AccountClient } from "../screens/account/AccountClient";
import { ExamClient } from "../screens/exam/ExamClient";
import { ExamInfo, ExamsList } from "../screens/exams/ExamPages";
import { PracticeClient } from "../screens/practice/PracticeClient";
import { KeyGame } from "../screens/keys/KeyGame";
import { ProgressClient } from "../screens/progress/ProgressClient";
import { TodayClient } from "../screens/today/TodayClient";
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
  home: Placeholder,
  today: TodayClient,
  practice: PracticeClient,
  exam: ExamClient,
  exams: ExamsList,
  examInfo: ExamInfo,
  learn: Placeholder,
  learnStart: Placeholder,
  layoutGuide: Placeholder,
  keys: KeyGame,
  progress: ProgressClient,
  account: AccountClient,
  privacy: Placeholder,
  terms: Placeholder,
  disclaimer: Placeholder,
  notFound: NotFound,
};
