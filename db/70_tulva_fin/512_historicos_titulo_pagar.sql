-- What a payable's read-only tabs list beside its payments: the electronic payments cancelled
-- (HISTORICO_CANCELAMENTO_PAGFOR: the payment, the title's modality row, who cancelled and when)
-- and the advance titles that paid it (PAGAMENTO_TIT_COM_ADIANTAMENTO: the paid title, the
-- advance title, the amount and the settlement date). The detail window shows each tab only when
-- the title has rows.

CREATE TABLE IF NOT EXISTS tulva_fin.historico_cancelamento_pagfor (
  sequencial_titulo_pagar    numeric NOT NULL,
  sequencial_pagamento       numeric NOT NULL,
  id_titulo_pagar_modalidade numeric,
  usuario_cancelamento       varchar(30),
  data_cancelamento          timestamp(0)
);
CREATE INDEX IF NOT EXISTS historico_cancelamento_pagfor_titulo
  ON tulva_fin.historico_cancelamento_pagfor (sequencial_titulo_pagar);

CREATE TABLE IF NOT EXISTS tulva_fin.pagamento_tit_com_adiantamento (
  sequencial_titulo_pagar        numeric NOT NULL,
  sequencial_titulo_adiantamento numeric NOT NULL,
  valor_pago                     numeric(15,2),
  data_baixa                     timestamp(0)
);
CREATE INDEX IF NOT EXISTS pagamento_tit_com_adiantamento_titulo
  ON tulva_fin.pagamento_tit_com_adiantamento (sequencial_titulo_pagar);
