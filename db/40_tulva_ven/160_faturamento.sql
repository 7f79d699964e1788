-- What the outgoing invoicing console and its invoiced-notes browser read of a romaneio: its
-- company and date, its freight type (FRETE: "E" when the freight is paid, which the freight
-- generation proposes as "Pago"), the marchant flag (the distribution flag is 095's), its type
-- ("I": no NF-e to wait for before monitoring), the master it is grouped under and the trip
-- monitoring state; of an order, when its note was printed.
ALTER TABLE tulva_ven.romaneio
  ADD COLUMN IF NOT EXISTS codigo_empresa        numeric,
  ADD COLUMN IF NOT EXISTS data_romaneio         timestamp(0),
  ADD COLUMN IF NOT EXISTS frete                 varchar(1),
  ADD COLUMN IF NOT EXISTS marchant              numeric,
  ADD COLUMN IF NOT EXISTS tipo_romaneio         varchar(1),
  ADD COLUMN IF NOT EXISTS placa_veiculo         varchar(10),
  ADD COLUMN IF NOT EXISTS status_monitoramento  varchar(1);
-- Trip monitoring of a romaneio, one definition for the SOAP trip-monitoring sender and the
-- monitoring console: STATUS_MONITORAMENTO is the sender's "A" (accepted), "P" (pending, also
-- null) or "C" (cancelled), or the console's 0 to 3; the copies of the request and reply sent,
-- when and by whom the trip was accepted and cancelled (the protocol is 228's). A load split into
-- transshipment loads (POSSUI_ROMANEIO_TRANSBORDO 1) is sent with theirs; ID_PESAGEM its weighing.
ALTER TABLE tulva_ven.romaneio
  ADD COLUMN IF NOT EXISTS xml_envio_monitoramento     text,
  ADD COLUMN IF NOT EXISTS xml_retorno_monitoramento   text,
  ADD COLUMN IF NOT EXISTS data_envio_monitoramento    timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_envio_monitoramento varchar(128),
  ADD COLUMN IF NOT EXISTS data_cancelamento_moni      timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento_moni   varchar(128),
  ADD COLUMN IF NOT EXISTS possui_romaneio_transbordo  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_pesagem                  numeric;
ALTER TABLE tulva_ven.pedido ADD COLUMN IF NOT EXISTS data_impressao_nota timestamp(0);
CREATE INDEX IF NOT EXISTS item_romaneio_romaneio ON tulva_ven.item_romaneio (sequencial_romaneio);

-- The customers' current-account entries of a note; printing the note gives them its number.
CREATE TABLE IF NOT EXISTS tulva_ven.conta_corrente_entidade (
  id_conta_corrente_entidade numeric PRIMARY KEY,
  sequencial_nota_saida      numeric,
  documento                  varchar(30),
  valor                      numeric(15,2)
);

-- Whether a company's notes are issued in production (1) or homologation (2).
ALTER TABLE tulva_ven.parametros ADD COLUMN IF NOT EXISTS tipo_ambiente numeric(1);
