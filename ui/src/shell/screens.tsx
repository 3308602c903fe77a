// Which component draws each page's main area. The screens are written in src/screens/.
import type { FunctionComponent } from "preact";

import type { ScreenKey } from "../pages";
import { AccountClient } from "../screens/account/AccountClient";
import { ExamClient } from "../screens/exam/ExamClient";
import { ExamInfo, ExamsList } from "../screens/exams/ExamPages";
import { Home } from "../screens/home/Home";
import { Disclaimer } from "../screens/info/Disclaimer";
import { Privacy } from "../screens/info/Privacy";
import { Terms } from "../screens/info/Terms";
import { KeyGame } from "../screens/keys/KeyGame";
import { LayoutGuide } from "../screens/learn/LayoutGuide";
import { Learn } from "../screens/learn/Learn";
import { LearnStart } from "../screens/learn/LearnStart";
import { PracticeClient } from "../screens/practice/PracticeClient";
import { ProgressClient } from "../screens/progress/ProgressClient";
import { TodayClient } from "../screens/today/TodayClient";
import { NotFound } from "./NotFound";

export const SCREENS: Record<ScreenKey, FunctionComponent> = {
  home: Home,
  today: TodayClient,
  practice: PracticeClient,
  exam: ExamClient,
  exams: ExamsList,
  examInfo: ExamInfo,
  learn: Learn,
  learnStart: LearnStart,
  layoutGuide: LayoutGuide,
  keys: KeyGame,
  progress: ProgressClient,
  account: AccountClient,
  privacy: Privacy,
  terms: Terms,
  disclaimer: Disclaimer,
  notFound: NotFound,
};
