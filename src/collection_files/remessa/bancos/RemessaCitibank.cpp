// Citibank (bank 745), CNAB 400. The company is known to the bank by a 20-digit code: its
// collection identification and the wallet, taken once from the first row.
#include "collection_files/remessa/EscritorCnab400.h"
#include "platform/Dataset.h"
#include "platform/Query.h"

namespace tulva::cob::remessa {

namespace {

struct CodigoEmpresa {
    QString identificacao; // IDENTIFICACAO_EMPRESA_COBRANCA of the first row, 17 positions
    QString carteira;      // CARTEIRA_IMPRESSAO of the first row, 3 positions
};

LayoutRegistro Header(const CodigoEmpresa& c)
{
    return LayoutRegistro("0", {
        InicioHeaderCnab400(),
        {27,  43,  Forma::ZerosAparado, Fixo(c.identificacao), "IDENTIFICACAO_EMPRESA_COBRANCA"},
        {44,  46,  Forma::ZerosAparado, Fixo(c.carteira), "CARTEIRA_IMPRESSAO"},
        {47,  76,  Forma::Brancos,      Col("NOME_EMPRESA", Primeiros(30) | kNome)},
        {77,  94,  Forma::Brancos,      Fixo("745CITIBANK")},
        {95,  100, Forma::Zeros,        Col("DATA_REMESSA")},
        {101, 105, Forma::Igual,        Fixo("01600")},
        {106, 108, Forma::Igual,        Fixo("BPI")},
        {109, 394, Forma::Brancos,      Vazio()},
        {395, 400, Forma::Igual,        Fixo("000001")},
    });
}

LayoutRegistro Detalhe(const CodigoEmpresa& c)
{
    return LayoutRegistro("1", {
        {1,   1,   Forma::Igual,        Fixo("1")},
        {2,   3,   Forma::Zeros,        Col("TIPO_INSCRICAO_EMPRESA")},
        {4,   17,  Forma::Brancos,      Col("INSCRICAO_EMPRESA")},
        {18,  34,  Forma::ZerosAparado, Fixo(c.identificacao), "IDENTIFICACAO_EMPRESA_COBRANCA"},
        {35,  37,  Forma::ZerosAparado, Fixo(c.carteira), "CARTEIRA_IMPRESSAO"},
        {38,  62,  Forma::Brancos,      Col("SEU_NUMERO", Primeiros(25) | kMaiusculas)},
        {63,  64,  Forma::Igual,        Se([](const LinhaRegistro& l) { return l.coluna("ESPECIE_BOLETO") == u"DM"; },
                                           Fixo("02"), Fixo("00"))},
        {65,  76,  Forma::Zeros,        Col("NOSSO_NUMERO", Primeiros(12) | kMaiusculas)},
        {77,  82,  Forma::Brancos,      Vazio()},
        {83,  88,  Forma::Zeros,        Vazio()},
        {89,  101, Forma::Zeros,        Vazio()},
        {102, 107, Forma::Brancos,      Vazio()},
        {108, 108, Forma::Zeros,        Col("TIPO_COBRANCA")},
        {109, 110, Forma::Zeros,        Col("CODIGO_INSTRUCAO_COBRANCA")},
        {111, 120, Forma::Brancos,      Col("NUMERO_TITULO", Primeiros(10) | kMaiusculas)},
        {121, 126, Forma::Zeros,        Col("DATA_VENCIMENTO")},
        {127, 139, Forma::Zeros,        Col("VALOR")},
        {140, 142, Forma::Igual,        Fixo("745")},
        {143, 147, Forma::Zeros,        Vazio()},
        {148, 149, Forma::Igual,        Se([](const LinhaRegistro& l) { return l.coluna("IMPRIME_BOLETO").trimmed() == u"1"; },
                                           Fixo("07"), Fixo("01"))},
        {150, 150, Forma::Brancos,      Col("ACEITE_COBRANCA", Primeiros(1) | kMaiusculas)},
        {151, 156, Forma::Zeros,        Col("DATA_EMISSAO")},
        {157, 158, Forma::ZerosAparado, Col("INSTRUCAO_1")},
        {159, 160, Forma::Zeros,        Col("DIAS_PROTESTO")},
        {161, 173, Forma::Zeros,        Col("VALOR_MORA_DIARIA")},
        {174, 179, Forma::Zeros,        Col("DATA_DESCONTO")},
        {180, 192, Forma::Zeros,        Col("VALOR_DESCONTO")},
        {193, 205, Forma::Zeros,        Vazio()},
        {206, 218, Forma::Zeros,        Col("VALOR_ABATIMENTO")},
        {219, 351, Forma::Brancos, Vazio()},   // the payer: SacadoCnab400(NomeSacado::Quarenta)
        {352, 393, Forma::Brancos,      Vazio()},
        {394, 394, Forma::Zeros,        Col("MOEDA")},
        {395, 400, Forma::Zeros,        Col("SEQUENCIAL_LINHA")},
    }).trocando(SacadoCnab400(NomeSacado::Quarenta));
}

const LayoutRegistro kTrailer = TrailerCnab400(ContagemTrailer::TotalLinhas);

} // namespace

void gera_remessa_cobranca_citibank(const GeracaoRemessa& r)
{
    TestaLayout(r, QStringLiteral("o Banco CitiBank"));
    platform::Dataset& q = *r.qryRemessaCNAB400;
    platform::firstRow(q);
    const LinhaRegistro primeira = LinhaRegistro::DoDataset(q, 0, 0);
    const CodigoEmpresa codigo{primeira.coluna("IDENTIFICACAO_EMPRESA_COBRANCA"), primeira.coluna("CARTEIRA_IMPRESSAO")};
    const LayoutRegistro detalhe = Detalhe(codigo);
    GravaCnab400(r.nome_arquivo, q, Header(codigo),
                 [&detalhe](ArquivoBanco& arquivo, const LinhaRegistro& linha) { arquivo.grava(detalhe, linha); }, kTrailer);
}

} // namespace tulva::cob::remessa
