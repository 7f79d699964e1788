-- A post-dated cheque's movements and the return motives: a returned cheque (a movement of TIPO 2
-- with a return motive, DATA_BAIXA still null) counts as an overdue debt of its customer when the
-- order list's romaneio hand-over checks overdue customers.
ALTER TABLE tulva_fin.cheque_pre ADD COLUMN IF NOT EXISTS data_baixa timestamp(0);

CREATE TABLE tulva_fin.motivo_devolucao (
  codigo_motivo_devolucao numeric PRIMARY KEY,
  descricao               varchar(60)
);

CREATE TABLE tulva_fin.movimento_cheque_pre (
  sequencial_movimento_cheque_pre numeric PRIMARY KEY,
  sequencial_cheque_pre           numeric NOT NULL REFERENCES tulva_fin.cheque_pre,
  tipo                            numeric(2) NOT NULL,
  data                            timestamp(0),
  codigo_motivo_devolucao         numeric REFERENCES tulva_fin.motivo_devolucao
);
CREATE INDEX movimento_cheque_pre_cheque ON tulva_fin.movimento_cheque_pre (sequencial_cheque_pre);
