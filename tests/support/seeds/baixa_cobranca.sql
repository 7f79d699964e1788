-- What a settled title posts to: bank history 5 "Cobrança" (a credit) and write-off type 1
-- "Normal" (kept when already there).
INSERT INTO tulva_fin.historico_bancario VALUES (5, 'Cobrança', 'CR') ON CONFLICT DO NOTHING;
INSERT INTO tulva_fin.tipo_baixa VALUES (1, 'Normal', 'N') ON CONFLICT DO NOTHING;
