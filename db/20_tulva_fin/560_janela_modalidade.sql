-- What the payment modality window shows and writes beyond the modality row's stored columns: the
-- name of the supplier's bank beside its number, the social-security payment code chosen with its
-- description, the four blocks of a bill's typed line.
ALTER TABLE tulva_fin.titulo_pagar_modalidade
  ADD COLUMN IF NOT EXISTS banco_credito                varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_parametro_pag_inss    numeric,
  ADD COLUMN IF NOT EXISTS descricao_parametro_pag_inss varchar(100),
  ADD COLUMN IF NOT EXISTS linha_digitavel_bloco1       varchar(12),
  ADD COLUMN IF NOT EXISTS linha_digitavel_bloco2       varchar(12),
  ADD COLUMN IF NOT EXISTS linha_digitavel_bloco3       varchar(12),
  ADD COLUMN IF NOT EXISTS linha_digitavel_bloco4       varchar(12);
