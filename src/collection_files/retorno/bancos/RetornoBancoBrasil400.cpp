// Banco do Brasil's 400-position return, read by two members: Banco do Brasil itself (details
// "7") and the credit fund FIDCS Exodus, whose titles are registered at the bank (code 1) and
// whose files keep the bank's header, occurrence, dates and amounts with the identification
// fields elsewhere (details "1").
#include "collection_files/retorno/RetornoCnab400.h"

#include <utility>
#include <vector>

namespace tulva::cob::retorno {

namespace {

// The header ("02", the bank at 77-79): its date, the credit date of pledged collection when a
// record gives no movement date.
const LeituraRegistro kCabecalho = {
    {"DATA_CABECALHO", 95, 100, aparado()},
};

// What both members read at the same positions. The charges are the bank's fee (182-188, seven
// digits) with the other expenses (189-201) added to it, so neither amount is lost. A date field
// of zeros or blanks leaves its column empty.
const LeituraRegistro kComum = {
    {"CODIGO_OCORRENCIA", 109, 110, numero(SeInvalido::Zero)},
    {"DATA_MOVIMENTO",    111, 116, data("ddMMyy")},
    {"DATA_CREDITO",      176, 181, data("ddMMyy")},
    {"VALOR_DESPESA",     182, 188, centavos()},
    {"OUTRAS_DESPESAS",   189, 201, centavos()}, // added to VALOR_DESPESA
    {"VALOR_PAGO",        254, 266, centavos()},
    {"LINHA",             395, 400, numero(SeInvalido::Zero)}, // the record's own number
};

// Banco do Brasil's detail "7": the participant's control number (the seu número the writer sent:
// the account key, then the title key) one position later than in the fund's files, the 17-digit
// nosso número, the kind of collection and the reason (natureza do recebimento).
const LeituraRegistro kDetalheBrasil = kComum.trocando({
    {"NUMERO_CONTA",                23, 30, numero(SeInvalido::Zero)},
    {"SEU_NUMERO",                  39, 63, aparado()},
    {"IDENTIFICACAO_EMPRESA_BANCO", 39, 63, aparado()},
    {"CHAVE_CONTA",                 39, 48, numero(SeInvalido::Zero)},
    {"CHAVE_TITULO",                49, 63, numero(SeInvalido::Zero)},
    {"NOSSO_NUMERO",                64, 80, aparado()},
    {"TIPO_COBRANCA1",              81, 81, numero(SeInvalido::Zero)},
    {"TIPO_COBRANCA2",              82, 82, numero(SeInvalido::Zero)},
    {"MOTIVOS",                     87, 88, texto()},
    {"DATA_OPERACAO",               111, 116, data("ddMMyy")},
});

// The fund's detail "1".
const LeituraRegistro kDetalheFidcs = kComum.trocando({
    {"NUMERO_CONTA",                18, 28, numero(SeInvalido::Zero)},
    {"SEU_NUMERO",                  38, 62, aparado()},
    {"IDENTIFICACAO_EMPRESA_BANCO", 38, 62, aparado()},
    {"CHAVE_CONTA",                 38, 47, numero(SeInvalido::Zero)},
    {"CHAVE_TITULO",                48, 62, numero(SeInvalido::Zero)},
    {"NOSSO_NUMERO",                63, 77, aparado()},
});

// The bank's reasons, by the group of occurrences they are given under.
struct GrupoMotivos {
    std::vector<int> ocorrencias;
    std::vector<std::pair<const char*, const char*>> textos;
};

TabelaMotivos MotivosBancoBrasil()
{
    static const GrupoMotivos grupos[] = {
#include "MotivosBancoBrasil400.inc"
    };
    TabelaMotivos tabela;
    for (const GrupoMotivos& g : grupos)
        for (int ocorrencia : g.ocorrencias)
            for (const auto& [codigo, texto] : g.textos)
                tabela.emplace(std::pair{ocorrencia, QString::fromUtf8(codigo)}, QString::fromUtf8(texto));
    return tabela;
}

// Pledged collection is credited on the movement date; a record without one, on the header's
// date when that is a date, else on the record's own credit date.
void CreditoCaucionada(ImportacaoRetorno&, ItemLido& i)
{
    if (i.cobrancaCaucionada != 1) return;
    if (!i.item.valor("DATA_MOVIMENTO").isNull()) {
        i.item["DATA_CREDITO"] = i.item.valor("DATA_MOVIMENTO");
        return;
    }
    const QVariant cabecalho = DataRetorno(i.texto(QStringLiteral("DATA_CABECALHO")));
    if (!cabecalho.isNull()) i.item["DATA_CREDITO"] = cabecalho;
}

// What both members complete after reading: the charges summed, then the pledged credit date.
void Ajusta(ImportacaoRetorno& f, ItemLido& i)
{
    SomaValores(i, QStringLiteral("VALOR_DESPESA"), {QStringLiteral("VALOR_DESPESA"), QStringLiteral("OUTRAS_DESPESAS")});
    CreditoCaucionada(f, i);
}

MembroCnab400 BancoBrasil()
{
    MembroCnab400 m;
    m.linha = LinhaDoIndice(u"ex_importa_retorno_cobranca_brasil");
    m.leituraCabecalho = kCabecalho;
    // The bank's own details only: its files also carry "1" records, which are not read.
    m.detalhe = {{1, "7"}};
    m.leituraDetalhe = kDetalheBrasil;
    m.motivos = MotivosBancoBrasil();
    m.ajusta = Ajusta;
    return m;
}

MembroCnab400 FidcsExodus()
{
    MembroCnab400 m;
    m.linha = LinhaDoIndice(u"ex_importa_retorno_cobranca_fidcs_exodus");
    m.leituraCabecalho = kCabecalho;
    m.leituraDetalhe = kDetalheFidcs;
    // The fund's files give no reasons.
    m.textoMotivos = [](const ItemLido&, const TabelaMotivos&) { return QStringLiteral(""); };
    m.ajusta = Ajusta;
    // The fund's own list of the occurrences that settle the title.
    m.liquida = LiquidaNasOcorrencias({1, 2, 3, 4, 5, 6, 32, 33, 67, 68, 69, 77, 79, 80, 82, 83, 84});
    return m;
}

} // namespace

void importa_retorno_cobranca_brasil(ImportacaoRetorno& f)
{
    static const ImportadorRetorno importador = ImportadorCnab400(BancoBrasil());
    ImportaRetorno(f, importador);
}

void importa_retorno_cobranca_fidcs_exodus(ImportacaoRetorno& f)
{
    static const ImportadorRetorno importador = ImportadorCnab400(FidcsExodus());
    ImportaRetorno(f, importador);
}

} // namespace tulva::cob::retorno
