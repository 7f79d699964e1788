-- An order's card transactions as the order detail's history lists them: the
-- pre-authorisation's link and the operator's answer code, whose meaning is
-- TULVA_VEN.MOTIVO_AUTORIZACAO_PAGAMENTO.
ALTER TABLE tulva_ven.historico_transacao_cartao
  ADD COLUMN IF NOT EXISTS link_preautorizacao  varchar(400),
  ADD COLUMN IF NOT EXISTS codigo_retorno       varchar(10);
CREATE TABLE IF NOT EXISTS tulva_ven.motivo_autorizacao_pagamento (
  codigo_retorno varchar(10) PRIMARY KEY,
  descricao      varchar(200)
);
