// "My passages": the profile's own texts, to practise on the Practice screen or sit on the exam
// screen. A text comes in pasted or from a .txt file; a legacy-font text is shown beside its
// Unicode reading, with the codes that could not be read marked, until the user accepts it; the
// cleaned text must be typable on the layout it will be typed on before it can be saved.
import { useMemo, useRef, useState } from "preact/hooks";

import { addPassage, deletePassage, LAYOUTS, usePassages, useProfile, type LayoutId, type Passage } from "./deps";
import { decodeFile, draftOf, layoutFor, markedPieces, passageWords, titleFromFileName } from "./logic";
import { ensurePassageStyles } from "./styles";
import { MAX_PASSAGE_BYTES, TOO_LONG, type LegacyConversion } from "./deps";

export interface MyPassagesProps {
  /** Only passages in this language are offered (the exam's, or the practice layout's). */
  lang: "hi" | "en";
  /** The layout the passages will be typed on. */
  layout: LayoutId;
  /** The caption of each passage's button: "Practise" or "Sit this passage". */
  action: string;
  chosen?: number;
  /** A passage chosen, or none when the chosen one is deleted. */
  onChoose: (p: Passage | null) => void;
}

export function MyPassages(p: MyPassagesProps) {
  ensurePassageStyles();
  const { profile } = useProfile();
  const all = usePassages(profile?.id) ?? [];
  const list = all.filter((x) => x.lang === p.lang);
  const [adding, setAdding] = useState(false);
  return (
    <section class="mp" aria-label="My passages" data-fade data-focus-hide>
      <div class="mp-head">
        <h2 class="mp-title">My passages</h2>
        {profile?.id !== undefined && (
          <button type="button" class="button ghost" aria-expanded={adding} onClick={() => setAdding(!adding)}>
            {adding ? "Close" : "Add a passage"}
          </button>
        )}
      </div>
      {list.length === 0 ? (
        <p class="mp-empty">
          {p.lang === "hi" ? "No Hindi passages yet." : "No English passages yet."} Paste a text or open a .txt file,
          including KrutiDev 010 or DevLys 010 text, to practise on it.
        </p>
      ) : (
        <ul class="mp-list">
          {list.map((x) => (
            <li key={x.id} class={x.id === p.chosen ? "is-chosen" : undefined}>
              <span class="mp-name" lang={x.lang}>
                {x.title}
              </span>
              <span class="mp-count">{`${passageWords(x.text).length} words`}</span>
              <button type="button" class="button" aria-pressed={x.id === p.chosen} onClick={() => p.onChoose(x)}>
                {p.action}
              </button>
              <button
                type="button"
                class="button ghost"
                aria-label={`Delete ${x.title}`}
                onClick={() => {
                  if (x.id === p.chosen) p.onChoose(null);
                  void deletePassage(x.id!).catch(() => {});
                }}
              >
                Delete
              </button>
            </li>
          ))}
        </ul>
      )}
      {adding && profile?.id !== undefined && (
        <AddPassage profileId={profile.id} layout={p.layout} onSaved={() => setAdding(false)} />
      )}
    </section>
  );
}

function AddPassage(p: { profileId: number; layout: LayoutId; onSaved: () => void }) {
  const [title, setTitle] = useState("");
  const [raw, setRaw] = useState("");
  const [message, setMessage] = useState("");
  // Set while the text in the form is a legacy file's, until it is accepted or edited.
  const [legacyBytes, setLegacyBytes] = useState(false);
  const fileInput = useRef<HTMLInputElement>(null);
  const layoutLang = LAYOUTS[p.layout]?.lang ?? "hi";
  const layoutOf = (lang: "hi" | "en") => layoutFor(lang, p.layout, layoutLang);
  const draft = useMemo(
    () => (raw.trim() ? draftOf(raw, layoutOf, legacyBytes) : null),
    [raw, p.layout, legacyBytes],
  );

  const onFile = async (file: File | undefined) => {
    if (!file) return;
    // Checked before reading: a huge file is refused without being loaded.
    if (file.size > 2 * MAX_PASSAGE_BYTES + 2) {
      setMessage(TOO_LONG);
      return;
    }
    try {
      const { text, legacy } = decodeFile(new Uint8Array(await file.arrayBuffer()));
      setRaw(text);
      setLegacyBytes(legacy);
      if (!title.trim()) setTitle(titleFromFileName(file.name));
      setMessage("");
    } catch (e) {
      setMessage((e as Error).message || "That file couldn’t be read.");
    } finally {
      if (fileInput.current) fileInput.current.value = "";
    }
  };

  const canSave = !!draft && !draft.legacy && !draft.tooLong && draft.untypable.length === 0 && !!title.trim();
  const save = async () => {
    if (!draft || !canSave) return;
    try {
      await addPassage(p.profileId, { title: title.trim(), text: draft.text, lang: draft.lang });
      setTitle("");
      setRaw("");
      setLegacyBytes(false);
      setMessage("");
      p.onSaved();
    } catch (e) {
      setMessage((e as Error).message || "The passage couldn’t be saved.");
    }
  };

  return (
    <form
      class="mp-add"
      aria-label="Add a passage"
      onSubmit={(e) => {
        e.preventDefault();
        void save();
      }}
    >
      <label class="mp-field">
        <span>Title</span>
        <input
          type="text"
          maxLength={80}
          value={title}
          onInput={(e) => setTitle((e.currentTarget as HTMLInputElement).value)}
        />
      </label>
      <label class="mp-field">
        <span>Passage text</span>
        <textarea
          rows={6}
          placeholder="Paste the passage here"
          value={raw}
          onInput={(e) => {
            setRaw((e.currentTarget as HTMLTextAreaElement).value);
            setLegacyBytes(false);
            setMessage("");
          }}
        />
      </label>
      <label class="mp-file">
        <span>Or open a .txt file</span>
        <input
          ref={fileInput}
          type="file"
          accept=".txt,text/plain"
          onChange={(e) => void onFile((e.currentTarget as HTMLInputElement).files?.[0])}
        />
      </label>
      {draft?.legacy && (
        <LegacyView
          original={raw}
          conversion={draft.legacy}
          onAccept={(text) => {
            setRaw(text);
            setLegacyBytes(false);
          }}
        />
      )}
      {draft && !draft.legacy && <DraftStatus words={draft.words} untypable={draft.untypable} layout={layoutOf(draft.lang)} />}
      <p class="mp-message" role="status">
        {message || (draft?.tooLong ? TOO_LONG : "")}
      </p>
      <button type="submit" class="button primary" disabled={!canSave}>
        Save passage
      </button>
    </form>
  );
}

function DraftStatus(p: { words: number; untypable: string[]; layout: LayoutId }) {
  const short = LAYOUTS[p.layout]?.short ?? p.layout;
  if (p.untypable.length === 0) return <p class="mp-ok">{`${p.words} words, all typable on ${short}.`}</p>;
  return (
    <div class="mp-untypable">
      <p>{`These words can’t be typed on ${short}. Change them, then save:`}</p>
      <ul>
        {p.untypable.slice(0, 50).map((w) => (
          <li key={w}>{w}</li>
        ))}
      </ul>
    </div>
  );
}

/** The legacy text beside its Unicode reading, each code that could not be read marked. */
function LegacyView(p: { original: string; conversion: LegacyConversion; onAccept: (text: string) => void }) {
  const n = p.conversion.unknown.length;
  return (
    <div class="mp-legacy" role="group" aria-label="Legacy text conversion">
      <p>
        {"This looks like KrutiDev 010 or DevLys 010 text. Here it is in Unicode" +
          (n ? `; ${n} ${n === 1 ? "code" : "codes"} could not be read and ${n === 1 ? "is" : "are"} marked.` : ".")}
      </p>
      <div class="mp-sides">
        <pre class="mp-original" aria-label="Original text">
          {markedPieces(p.original, p.conversion.unknown).map((x, i) => (x.marked ? <mark key={i}>{x.text}</mark> : x.text))}
        </pre>
        <pre class="mp-converted" lang="hi" aria-label="Converted text">
          {p.conversion.text}
        </pre>
      </div>
      <button type="button" class="button" onClick={() => p.onAccept(p.conversion.text)}>
        Use the converted text
      </button>
    </div>
  );
}
