// Test doubles for the settings store and the database, for unit tests under node.
import "fake-indexeddb/auto";

import { db } from "./db";

/** An in-memory Storage, as a page's localStorage behaves. */
export class MemoryStorage implements Storage {
  private items = new Map<string, string>();
  get length() {
    return this.items.size;
  }
  clear() {
    this.items.clear();
  }
  getItem(key: string) {
    return this.items.get(key) ?? null;
  }
  key(i: number) {
    return [...this.items.keys()][i] ?? null;
  }
  removeItem(key: string) {
    this.items.delete(key);
  }
  setItem(key: string, value: string) {
    this.items.set(key, String(value));
  }
}

/** A store that refuses everything, as a locked-down web view's does. */
export class ThrowingStorage extends MemoryStorage {
  getItem(): string | null {
    throw new Error("SecurityError");
  }
  setItem(): void {
    throw new Error("QuotaExceededError");
  }
  removeItem(): void {
    throw new Error("SecurityError");
  }
}

export function useStorage(s: Storage): Storage {
  Object.defineProperty(globalThis, "localStorage", { value: s, configurable: true, writable: true });
  return s;
}

/** A fresh empty database and settings store: the state of a first start. */
export async function firstStart(): Promise<MemoryStorage> {
  db.close();
  await db.delete();
  await db.open();
  return useStorage(new MemoryStorage()) as MemoryStorage;
}
