-- The instalments of a payable and what was paid of each (a supplier advance's paid amount).
CREATE TABLE tulva_mat.vencimentos_nota (
  sequencial_vencimento   numeric PRIMARY KEY,
  sequencial_titulo_pagar numeric NOT NULL,
  valor                   numeric(15,2),
  valor_pago              numeric(15,2)
);
CREATE INDEX vencimentos_nota_titulo_pagar ON tulva_mat.vencimentos_nota (sequencial_titulo_pagar);
