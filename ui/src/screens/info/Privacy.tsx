// The privacy policy.
import { LegalPage, type Section } from "./Legal";

const SECTIONS: Section[] = [
  {
    heading: "What we store, and where",
    body: (
      <>
        <p>
          Vornelo works without an account on our side. Everything it keeps is saved in your browser's own storage
          (IndexedDB and localStorage) on the computer you practise on:
        </p>
        <ul>
          <li>
            your profiles: a name, the keyboard layout and exam you chose, and an optional PIN. The PIN is stored as a
            hash, not as the digits you typed.
          </li>
          <li>your test results: speed, accuracy, mistakes and per-key statistics;</li>
          <li>settings such as the theme, focus mode and whether you have seen the welcome screen.</li>
        </ul>
        <p>
          None of this is sent anywhere. We cannot see it, restore it or delete it for you. Anyone who uses the same
          browser profile on the same computer can open it. A profile PIN keeps casual users out, but it is not strong
          security.
        </p>
      </>
    ),
  },
  {
    heading: "Deleting or moving your data",
    body: (
      <p>
        To delete a profile with its results, use the <a href="/account">Account page</a>; to delete everything, clear
        this site's data in your browser's settings. To move your progress to another computer, download a backup on the
        Account page and restore it there. The backup file is yours; keep it somewhere safe.
      </p>
    ),
  },
  {
    heading: "What our servers see",
    body: (
      <p>
        When you open the site, our web host receives the usual details of every web request: your address, browser
        type, the page asked for and the time. It may keep them briefly in logs for security and reliability. We do
        not use them to identify anyone. Fonts are served from our own domain, never from outside font services.
      </p>
    ),
  },
  {
    heading: "AI practice words and passages",
    id: "ai",
    body: (
      <>
        <p>
          Two optional features ask an outside AI provider in the United States, through our server, for practice
          text:
        </p>
        <ul>
          <li>
            practice words built around your weakest and strongest keys, at most once an hour, for which we send the
            keyboard layout and those two lists of keys;
          </li>
          <li>fresh exam passages, for which we send only the language.</li>
        </ul>
        <p>
          The provider never receives your address, your profile or anything you typed. Generated text is checked for
          its length and its characters before it is used.
        </p>
      </>
    ),
  },
  {
    heading: "Analytics",
    body: (
      <p>
        We count visits without cookies, using our web host's analytics: the page, the referring site, the country, the
        browser, the operating system and the type of device, with a daily hash that is discarded after 24 hours. The
        analytics never see your typing data or your profiles.
      </p>
    ),
  },
  {
    heading: "Cookies and ads",
    body: <p>Vornelo sets no cookies and shows no ads. We do not sell or share personal data with anyone.</p>,
  },
  {
    heading: "Links and embedded content",
    body: (
      <p>
        Links to other sites and embedded videos are governed by their owners' privacy policies, not by this one.
      </p>
    ),
  },
  {
    heading: "Contacting us",
    body: <p>If you e-mail us, we use your message and address only to reply to you.</p>,
  },
  {
    heading: "Children",
    body: (
      <p>
        Vornelo is for learners of any age. Parents can review or clear a child's profile on the Account page at any
        time.
      </p>
    ),
  },
  {
    heading: "Your rights",
    body: (
      <p>
        You have the rights given by India's Digital Personal Data Protection Act, 2023. Since your practice data stays
        in your browser, you can see, export and erase it yourself; for anything else, write to us and we will answer
        within 30 days.
      </p>
    ),
  },
  {
    heading: "Changes",
    body: <p>When this policy changes, the date at the top of this page changes with it.</p>,
  },
];

export function Privacy() {
  return (
    <LegalPage
      path="/privacy"
      heading="Privacy policy"
      intro="Short version: your typing data stays in your browser. No server accounts, no ads, no cookies, just anonymous visit counts. Optional AI features send only a list of keys or a language."
      summary="आपकी प्रोफ़ाइल, नतीजे और सेटिंग्स सिर्फ़ आपके ब्राउज़र में सेव होती हैं। AI वाली सुविधाएँ सिर्फ़ कमज़ोर और मज़बूत कुंजियों की सूची या भाषा भेजती हैं, आपका टाइप किया हुआ कुछ नहीं। कोई साइन-अप, विज्ञापन या कुकी नहीं है, और विज़िट बिना पहचान के गिनी जाती हैं। ब्राउज़र का डेटा साफ़ करने पर आपकी प्रगति मिट जाती है, इसलिए Account पेज से बैकअप डाउनलोड करते रहें।"
      sections={SECTIONS}
    />
  );
}
