-- A trip's fuel-supply orders: the station (a supplier entity), the fuel, a quantity in litres or
-- a full tank, the manager who signs it; an order cancelled (its date or user) or tied to an entry
-- note no longer prints. The trip's drivers (the first one signs the order) and whether the trip
-- is subcontracted (its CT-e then carry a service-provision contract).
CREATE TABLE IF NOT EXISTS tulva_fis.cte_viagem_abastecimento (
  id_cte_viagem_abastecimento numeric PRIMARY KEY,
  id_cte_viagem               numeric NOT NULL,
  id_entidade_posto           numeric,
  combustivel                 varchar(60),
  completar_tanque            numeric(1) DEFAULT 0,
  quantidade                  numeric(15,3),
  id_entidade_gerente         numeric,
  sequencial_nota_entrada     numeric,
  data_cancelamento           timestamp(0),
  usuario_cancelamento        varchar(30)
);
CREATE INDEX IF NOT EXISTS cte_viagem_abastecimento_viagem ON tulva_fis.cte_viagem_abastecimento (id_cte_viagem);

CREATE TABLE IF NOT EXISTS tulva_fis.cte_viagem_motorista (
  id_cte_viagem_motorista numeric PRIMARY KEY,
  id_cte_viagem           numeric NOT NULL,
  nome                    varchar(60),
  cpf                     varchar(11)
);
CREATE INDEX IF NOT EXISTS cte_viagem_motorista_viagem ON tulva_fis.cte_viagem_motorista (id_cte_viagem);

ALTER TABLE tulva_fis.cte_viagem ADD COLUMN IF NOT EXISTS subcontratacao numeric(1);
