// The exam and layout choices the first-run dialog offers, from the engine's exam catalogue and
// layout table. They arrive once the engine has loaded, which it does long before anyone has
// read step 1; until then (or if it never loads) the lists are empty and the form still works.
import { useEffect, useState } from "preact/hooks";

import { ALL_LAYOUTS, EXAMS, LAYOUTS, ready } from "../engine";

export interface ExamChoice {
  slug: string;
  short: string;
  layout: string;
}
export interface LayoutChoice {
  id: string;
  short: string;
  blurb: string;
}
export interface Choices {
  exams: readonly ExamChoice[];
  layouts: readonly LayoutChoice[];
}

const NONE: Choices = { exams: [], layouts: [] };

function read(): Choices {
  return {
    exams: EXAMS().map(({ slug, short, layout }) => ({ slug, short, layout })),
    layouts: ALL_LAYOUTS.map((id) => ({ id, short: LAYOUTS[id].short, blurb: LAYOUTS[id].blurb })),
  };
}

export function useChoices(): Choices {
  const [choices, setChoices] = useState<Choices>(NONE);
  useEffect(() => {
    let live = true;
    ready()
      .then(() => live && setChoices(read()))
      .catch(() => {});
    return () => {
      live = false;
    };
  }, []);
  return choices;
}
