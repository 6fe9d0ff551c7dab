#pragma once

// The player's record of one row of the currency table. That table has no rows,
// so no save ever holds one and the record carries nothing; the save keeps its
// (empty) map so that documents keep their shape.
struct CurrencyData {};
