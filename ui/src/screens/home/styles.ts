// The home page's style sheet, over the Learn pages' shared pieces (cards, chips, Hindi lines).
import { ensureLearnStyles } from "../learn/styles";
import { styleSheet } from "../styleSheet";

const CSS = String.raw`
.home { display: flex; flex-direction: column; }
.hero { display: grid; grid-template-columns: minmax(0, 1.1fr) minmax(0, 1fr); gap: var(--space-xl); align-items: start;
  padding-block: var(--space-2xl) var(--space-xl); }
.hero-text { display: flex; flex-direction: column; gap: var(--space-sm); }
.hero-text p { margin: 0; }
.hero-actions { display: flex; flex-wrap: wrap; align-items: center; gap: var(--space-md); margin-top: var(--space-sm); }
.hero-demo { display: flex; flex-direction: column; gap: var(--space-sm); min-height: 12rem; padding: var(--space-md);
  background: var(--color-raised); border: 1.5px solid var(--color-rule); border-radius: var(--radius-card); }
.hero-demo-caption { margin: 0; font-size: var(--text-sm); color: var(--color-neutral); }
.home-band { padding-block: var(--space-2xl); }
.home-band.is-tinted { background: var(--color-paper-2); }
.band-line { margin: 0 0 var(--space-lg); color: var(--color-ink-2); max-width: var(--measure); }
.band-note { margin: var(--space-lg) 0 0; font-size: var(--text-sm); color: var(--color-neutral); max-width: var(--measure); }
.stages { display: grid; grid-template-columns: repeat(auto-fit, minmax(14rem, 1fr)); gap: var(--space-lg); margin: 0; padding: 0; list-style: none; }
.stage h3 { font-size: var(--text-lg); }
.stage p { margin: 0; color: var(--color-ink-2); }
.stage-number { display: block; font-size: var(--text-2xl); color: var(--color-accent-strong); margin-bottom: var(--space-xs); }
.exam-tables { display: grid; grid-template-columns: repeat(auto-fit, minmax(18rem, 1fr)); gap: var(--space-lg); }
.exam-table table { width: 100%; border-collapse: collapse; font-size: var(--text-sm); }
.exam-table caption { text-align: left; font: 700 var(--text-lg) / 1.3 var(--font-display); padding-bottom: var(--space-xs); }
.exam-table th, .exam-table td { text-align: left; vertical-align: top; padding: var(--space-xs) var(--space-xs) var(--space-xs) 0;
  border-top: 1px solid var(--color-rule); }
.exam-table th { font-weight: 600; color: var(--color-ink-2); width: 40%; }
.exam-sources { margin: var(--space-xs) 0 0; padding: 0; list-style: none; font-size: var(--text-xs); color: var(--color-neutral); }
.layout-cards { display: grid; grid-template-columns: repeat(auto-fit, minmax(14rem, 1fr)); gap: var(--space-md); }
.layout-card { display: flex; flex-direction: column; gap: var(--space-xs); padding: var(--space-lg);
  background: var(--color-raised); border: 1.5px solid var(--color-rule); border-radius: var(--radius-card); }
.layout-card h3 { font-size: var(--text-lg); margin: 0; }
.layout-card p { margin: 0; color: var(--color-ink-2); }
.layout-sample { font-family: var(--font-mono); }
.layout-sample:lang(hi) { font-family: var(--font-hindi); }
.faq { display: flex; flex-direction: column; gap: var(--space-xs); max-width: 50rem; }
.faq details { border: 1.5px solid var(--color-rule); border-radius: var(--radius-card); background: var(--color-raised); padding: 0 var(--space-md); }
.faq summary { cursor: pointer; padding-block: var(--space-sm); font-weight: 600; }
.faq details p { margin: 0 0 var(--space-md); color: var(--color-ink-2); }
.sticky-cta { position: fixed; left: 0; right: 0; bottom: 0; z-index: var(--layer-raised); min-height: 4rem;
  display: flex; align-items: center; justify-content: center; gap: var(--space-lg); padding: var(--space-xs) var(--gutter);
  background: var(--color-ink); color: var(--color-paper); transform: translateY(100%); visibility: hidden;
  transition: transform var(--dur-short) var(--ease-out), visibility 0s linear var(--dur-short); }
.sticky-cta.is-shown { transform: none; visibility: visible; transition: transform var(--dur-short) var(--ease-out); }
.sticky-cta-text { margin: 0; }
@media (max-width: 30rem) { .sticky-cta-text { display: none; } }
@media (max-width: 56rem) { .hero { grid-template-columns: 1fr; } }
`;

const ensureHomeSheet = styleSheet("home", CSS);

export function ensureHomeStyles() {
  ensureLearnStyles();
  ensureHomeSheet();
}
