// Sicoob (756) return importer: the FEBRABAN CNAB 240 segments T and U, or the bank's CNAB 400
// details.
#include "collection_files/retorno/bancos/RetornoSicoob.h"

#include "collection_files/retorno/RetornoCnab240.h"
#include "collection_files/retorno/RetornoCnab400.h"

namespace tulva::cob::retorno {

namespace {

constexpr int kSicoob = 756;

// CNAB 400 header ("02": a return, not a remittance, with the bank at 77-79): the file's date, as
// text for the pledged collection's rule and as a date, which refuses a text that is none.
const LeituraRegistro kCabecalho400 = {
    {"DATA_ARQUIVO",    95, 100, aparado()},
    {"DATA_DO_ARQUIVO", 95, 100, data("ddMMyy")},
};

// CNAB 400 detail ("1"). Keys, codes and the record's number read text that is no number as 0;
// amounts and dates refuse it (see the CNAB 240 tables).
const LeituraRegistro kDetalhe400 = {
    {"NUMERO_CONTA",                32,  37,  numero(SeInvalido::Zero)},
    // The seu número the writer sent: the account key (10 digits), then the title key (15).
    {"SEU_NUMERO",                  38,  62,  aparado()},
    {"IDENTIFICACAO_EMPRESA_BANCO", 38,  62,  aparado()},
    {"CHAVE_CONTA",                 38,  47,  numero(SeInvalido::Zero)},
    {"CHAVE_TITULO",                48,  62,  numero(SeInvalido::Zero)},
    {"NOSSO_NUMERO",                63,  73,  aparado()},
    {"CODIGO_OCORRENCIA",           109, 110, numero(SeInvalido::Zero)},
    {"DATA_MOVIMENTO",              111, 116, data("ddMMyy")},
    {"DATA_CREDITO",                176, 181, data("ddMMyy")},
    {"VALOR_DESPESA",               189, 201, centavos()},
    {"VALOR_PAGO",                  254, 266, centavos()},
    {"LINHA",                       395, 400, numero(SeInvalido::Zero)}, // the record's own number
};

// The CNAB 400 frame's description of the bank's layout: the frame's header and detail marks and
// the bank at 77-79, the tables above, no reasons.
MembroCnab400 Membro400()
{
    MembroCnab400 m;
    m.leituraCabecalho = kCabecalho400;
    m.leituraDetalhe = kDetalhe400;
    // Pledged collection is credited on the movement date, else on the file's date.
    m.ajusta = [](ImportacaoRetorno&, ItemLido& i) {
        if (i.cobrancaCaucionada == 1) CreditoCobrancaCaucionada(i.item, i.texto("DATA_ARQUIVO"));
    };
    // The occurrence settles the title when the bank's instruction for it liquidates.
    m.liquida = [](ImportacaoRetorno& f, const ItemLido& i) {
        return f.BuscaInstrucaoBancoLiquida(int(i.numero("CODIGO_OCORRENCIA")), kSicoob) > 0;
    };
    return m;
}

} // namespace

void importa_retorno_cobranca_sicoob(ImportacaoRetorno& f)
{
    ImportadorRetorno importador;
    importador.nomeBanco = QStringLiteral("Banco do Sicoob");
    importador.banco = kSicoob;
    // Sicoob files only, whatever bank the configuration names the importer for.
    importador.bancoProprio = kSicoob;
    importador.nomeBancoProprio = QStringLiteral("Sicoob");
    importador.layouts = {
        // Liquidation (6), write-off (9) and liquidation after write-off (17) settle the title.
        {0, LayoutCnab240(kSegmentoT240, {6, 9, 17}, {6, 9, 17})},
        {1, LayoutCnab400(Membro400(), QStringLiteral("CNAB 400"))},
    };
    ImportaRetorno(f, importador);
}

} // namespace tulva::cob::retorno
