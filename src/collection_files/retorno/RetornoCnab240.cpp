// FEBRABAN CNAB 240 return importer: each title's segment T and segment U become one item.
#include "collection_files/retorno/RetornoCnab240.h"

namespace tulva::cob::retorno {

// Keys and codes read as numbers take the text that is not one as 0, as the layout says: the
// reference is whatever the company wrote, and a key of 0 sends the title's search to the nosso
// número, an occurrence of 0 to the item's remark, never to a wrong title or payment.
const LeituraRegistro kSegmentoT240 = {
    {"CODIGO_OCORRENCIA",           16,  17,  numero(SeInvalido::Zero)},
    {"NUMERO_CONTA",                24,  35,  numero(SeInvalido::Zero)},
    {"NOSSO_NUMERO",                38,  57,  aparado()},
    // The reference the remittance wrote in segment P 196-220: the account's key, the title's.
    {"SEU_NUMERO",                  106, 130, aparado()},
    {"IDENTIFICACAO_EMPRESA_BANCO", 106, 130, aparado()},
    {"CHAVE_CONTA",                 106, 115, numero(SeInvalido::Zero)},
    {"CHAVE_TITULO",                116, 130, numero(SeInvalido::Zero)},
};

namespace {

// Batch header: the credit date of its titles, as the bank wrote it.
const LeituraRegistro kLote = {
    {"DATA_CREDITO_LOTE", 200, 207, aparado()},
};

// Segment U: what was paid and when. Letters among an amount's digits, or a date that is none,
// refuse the record: read as 0 or as no date, the payment would be processed wrong.
const LeituraRegistro kSegmentoU = {
    {"VALOR_PAGO",     78,  92,  centavos()},
    {"VALOR_DESPESA",  108, 122, centavos()},
    {"DATA_MOVIMENTO", 138, 145, data("ddMMyyyy")},
    {"DATA_CREDITO",   146, 153, data("ddMMyyyy")},
};

const QString kT = QStringLiteral("Segmento T");
const QString kU = QStringLiteral("Segmento U");

// Layout index 1: the bank's number of the title at 47-57.
const LeituraRegistro kSegmentoTLayout1 = kSegmentoT240.trocando({
    {"NOSSO_NUMERO", 47, 57, aparado()},
});

// Bank 341: the account number at 31-35, its number of the title at 41-49 (layout index 0).
const LeituraRegistro kSegmentoT341 = kSegmentoT240.trocando({
    {"NUMERO_CONTA", 31, 35, numero(SeInvalido::Zero)},
    {"NOSSO_NUMERO", 41, 49, aparado()},
});
const LeituraRegistro kSegmentoT341Layout1 = kSegmentoT341.trocando({
    {"NOSSO_NUMERO", 47, 57, aparado()},
});

} // namespace

LayoutRetorno LayoutCnab240(const LeituraRegistro& segmentoT, const QList<int>& liquidaNoT,
                            const QList<int>& liquidaNoU)
{
    LayoutRetorno l;
    l.nome = QStringLiteral("CNAB 240");
    l.largura = 240;
    l.cabecalho = {{4, "0000"}, {8, "0"}};
    l.trailer = {{8, "9"}}; // the file trailer; batch trailers are "5"
    l.bancoDe = 1;
    l.bancoAte = 3;
    l.registros = {
        {"Lote",   {{8, "1"}},            Papel::Cabecalho,   kLote},
        {kT,       {{8, "3"}, {14, "T"}}, Papel::Titulo,      segmentoT},
        {kU,       {{8, "3"}, {14, "U"}}, Papel::Complemento, kSegmentoU, "Segmento U sem o segmento T do seu título."},
        {"Segmento", {{8, "3"}},          Papel::Recusado,    {{"SEGMENTO", 14, 14, texto()}}, "Segmento \"%1\" desconhecido."},
    };
    // Pledged collection is credited on the movement date, else on the batch's credit date.
    l.ajusta = [](ImportacaoRetorno&, ItemLido& i) {
        if (i.cobrancaCaucionada == 1 && i.leu(kU)) CreditoCobrancaCaucionada(i.item, i.texto("DATA_CREDITO_LOTE"));
    };
    l.liquida = [liquidaNoT, liquidaNoU](ImportacaoRetorno&, const ItemLido& i) {
        const int ocorrencia = int(i.numero("CODIGO_OCORRENCIA"));
        return liquidaNoT.contains(ocorrencia) || (i.leu(kU) && liquidaNoU.contains(ocorrencia));
    };
    return l;
}

const LeituraRegistro& SegmentoTCnab240(double banco, int layout)
{
    if (banco == 341) return layout == 1 ? kSegmentoT341Layout1 : kSegmentoT341;
    return layout == 1 ? kSegmentoTLayout1 : kSegmentoT240;
}

std::vector<ItemLido> LeSegmentosCnab240(const QString& caminho, double banco, const LeituraRegistro& segmentoT,
                                         const RecusaLinha& recusa)
{
    const LayoutRetorno layout = LayoutCnab240(segmentoT, {}, {});
    const ArquivoRetorno arquivo(caminho, layout.largura, false, 0, layout.trailer);
    VerificaCabecalhoRetorno(ImportadorRetorno(), layout, arquivo.primeira(), banco);
    return LeRegistros(layout, arquivo, ItemRetorno(), {}, recusa);
}

void importa_retorno_cobranca_cnab240(ImportacaoRetorno& f)
{
    const bool banco341 = f.codigo_banco == 341;
    const QList<int> liquidaNoT = banco341 ? QList<int>{6, 8, 9, 10, 17, 25, 32} : QList<int>{};
    const QList<int> liquidaNoU = {6, 9, 17, 25};
    ImportadorRetorno importador;
    importador.nomeBanco = QStringLiteral("Banco %1").arg(int(f.codigo_banco));
    importador.layouts = {
        {0, LayoutCnab240(SegmentoTCnab240(f.codigo_banco, 0), liquidaNoT, liquidaNoU)},
        {1, LayoutCnab240(SegmentoTCnab240(f.codigo_banco, 1), liquidaNoT, liquidaNoU)},
    };
    ImportaRetorno(f, importador);
}

} // namespace tulva::cob::retorno
