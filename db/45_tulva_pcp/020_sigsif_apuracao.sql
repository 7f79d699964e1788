-- SIGSIF slaughter-map apurations of a slaughter date (closed when FECHAMENTO_DATA is set;
-- SITUACAO "A" open again) and the slaughter batches each counts.
CREATE TABLE tulva_pcp.sigsif_apuracao_abate (
  id_apuracao_abate numeric PRIMARY KEY,
  data_abate        date NOT NULL,
  fechamento_data   timestamp(0),
  situacao          varchar(1)
);

CREATE TABLE tulva_pcp.sigsif_apuracao_abate_lote (
  id_apuracao_abate numeric NOT NULL,
  id_lote_abate     numeric NOT NULL
);
