// The engine facade: the one import the rest of the interface uses for engine answers.
// Each area of the engine has its own file here; this index re-exports them.
export { ready, engine } from "./module";
export * from "./store";
export * from "./content";
export * from "./keys";
export * from "./legacy";
export * from "./session";
