declare module "*/vornelo-engine.js" {
  const createEngine: (options: Record<string, unknown>) => Promise<Record<string, unknown>>;
  export default createEngine;
}
