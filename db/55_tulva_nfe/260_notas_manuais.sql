-- The manual outgoing notes (ORIGEM 'M'): the columns their list and header read and store, the
-- divergences the closing check records, the transfers a note carries, the service activities,
-- the captions and colours of the situations' check boxes, the situation texts of a note.
ALTER TABLE tulva_mat.nota_saida
  ADD COLUMN IF NOT EXISTS sequencial_lancamento numeric,
  ADD COLUMN IF NOT EXISTS desconto numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_total numeric(15,2),
  ADD COLUMN IF NOT EXISTS observacoes_livros_fiscais varchar(4000),
  ADD COLUMN IF NOT EXISTS prorrogacao_vencimento numeric,
  ADD COLUMN IF NOT EXISTS sequencial_tipo_transferencia numeric,
  ADD COLUMN IF NOT EXISTS numero_livros numeric,
  ADD COLUMN IF NOT EXISTS codigo_empresa_origem numeric,
  ADD COLUMN IF NOT EXISTS sequencial_display numeric,
  ADD COLUMN IF NOT EXISTS data_cancelamento timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento varchar(30),
  ADD COLUMN IF NOT EXISTS origem varchar(1),
  ADD COLUMN IF NOT EXISTS id_propriedade_rural numeric,
  ADD COLUMN IF NOT EXISTS nota_manual numeric,
  ADD COLUMN IF NOT EXISTS sequencial_condicao_pagamento numeric,
  ADD COLUMN IF NOT EXISTS uf varchar(2),
  ADD COLUMN IF NOT EXISTS numero_complemento numeric,
  ADD COLUMN IF NOT EXISTS codigo_indice numeric,
  ADD COLUMN IF NOT EXISTS sequencial_pdv numeric,
  ADD COLUMN IF NOT EXISTS id_cupom numeric,
  ADD COLUMN IF NOT EXISTS numero_cupom_fiscal numeric,
  ADD COLUMN IF NOT EXISTS data_emissao_cupom_fiscal timestamp(0),
  ADD COLUMN IF NOT EXISTS id_pesagem numeric,
  ADD COLUMN IF NOT EXISTS finalidade_emissao numeric,
  ADD COLUMN IF NOT EXISTS sequencial_porto numeric,
  ADD COLUMN IF NOT EXISTS valor_icms_st numeric(15,2);

ALTER TABLE tulva_fin.cliente ADD COLUMN IF NOT EXISTS orgao_publico numeric;
ALTER TABLE tulva_fis.empresa ADD COLUMN IF NOT EXISTS incide_iss numeric;
ALTER TABLE tulva_fis.modelo_documento_efd ADD COLUMN IF NOT EXISTS valida_cfop numeric;
ALTER TABLE tulva_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS nfe_produtor_rural numeric,
  ADD COLUMN IF NOT EXISTS id_modelo_documento_efd numeric;

-- What the closing check of a note found wrong, one row a divergence.
CREATE TABLE IF NOT EXISTS tulva_mat.nota_saida_divergencia (
  sequencial_nota_saida numeric NOT NULL,
  divergencia           varchar(400)
);
CREATE INDEX IF NOT EXISTS nota_saida_divergencia_ix ON tulva_mat.nota_saida_divergencia (sequencial_nota_saida);

-- The stock transfers a note carries.
CREATE TABLE IF NOT EXISTS tulva_mat.transferencia (
  sequencial_transferencia numeric PRIMARY KEY,
  sequencial_nota_saida    numeric
);
CREATE INDEX IF NOT EXISTS transferencia_nota_ix ON tulva_mat.transferencia (sequencial_nota_saida);

CREATE TABLE IF NOT EXISTS tulva_mat.codigo_atividade (
  codigo_atividade varchar(20) PRIMARY KEY,
  descricao        varchar(200)
);

-- The rural properties: tulva_ven.v_propriedade_rural of 246_console_nota_entrada.sql.

-- The situation boxes' captions and colours: TULVA_NFE.SITUACAO_TELAS and
-- TULVA_NFE.DESCRICAO_SITUACAO_TELAS of 246_console_nota_entrada.sql, shared with the entry notes.

-- The situation's text of an outgoing note ('NS'): tulva_nfe.descricao_situacao of
-- 246_console_nota_entrada.sql.
