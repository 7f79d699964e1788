-- What the entry note's header links read: a closing of purchase commission ("CG") or purchase
-- freight ("FG") of an entity with its species, payable title, creation, history and origin;
-- whether a commission species makes a payable title; the day the closing process starts; a
-- physical reception's romaneio, the note number and series it was announced with and its entity.
ALTER TABLE tulva_ven.conta_corrente_entidade
  ADD COLUMN IF NOT EXISTS id_entidade                    numeric,
  ADD COLUMN IF NOT EXISTS tipo                           varchar(2),
  ADD COLUMN IF NOT EXISTS id_especie_comissao            numeric,
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar        numeric,
  ADD COLUMN IF NOT EXISTS data_criacao                   timestamp(0),
  ADD COLUMN IF NOT EXISTS id_historico_comissao_entidade numeric,
  ADD COLUMN IF NOT EXISTS origem                         varchar(1);
CREATE INDEX IF NOT EXISTS conta_corrente_entidade_entidade ON tulva_ven.conta_corrente_entidade (id_entidade, tipo);

ALTER TABLE tulva_fin.especie_comissao ADD COLUMN IF NOT EXISTS gerar_titulo numeric(1);

ALTER TABLE tulva.config_tulva ADD COLUMN IF NOT EXISTS ini_fechamento_comissao_compra timestamp(0);

ALTER TABLE tulva_ven.recepcao_produto
  ADD COLUMN IF NOT EXISTS numero_romaneio     numeric,
  ADD COLUMN IF NOT EXISTS numero_nota_entrada numeric,
  ADD COLUMN IF NOT EXISTS serie               varchar(5),
  ADD COLUMN IF NOT EXISTS id_entidade         numeric;

CREATE INDEX IF NOT EXISTS nota_entrada_conta_corrente_entidade ON tulva_mat.nota_entrada (id_conta_corrente_entidade);
CREATE INDEX IF NOT EXISTS nota_entrada_recepcao_produto ON tulva_mat.nota_entrada (id_recepcao_produto);
