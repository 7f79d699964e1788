-- Payment codes of the GPS and the other taxes a payable pays through the bank.
CREATE TABLE tulva_rh.parametro_pagamento_inss (
  id_parametro_pagamento_inss numeric PRIMARY KEY,
  codigo                      varchar(10),
  descricao                   varchar(400)
);
