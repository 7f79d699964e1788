// Banestes (bank 021), CNAB 400: a detail per title and, when the account prints a guarantor and
// the title's instruction is "24", a second detail "1" with the guarantor's name and address.
// Every record after the header is numbered by the writer, the trailer carrying the count.
#include "collection_files/remessa/EscritorCnab400.h"

namespace tulva::cob::remessa {

namespace {

bool PelaEmpresa(const LinhaRegistro& l) { return l.coluna(QStringLiteral("TIPO_CNPJ_REMESSA")) == u"E"; }
bool TemMulta(const LinhaRegistro& l) { return Numero(l, QStringLiteral("PORCENTAGEM_MULTA")) > 0; }

const LayoutRegistro kHeader("0", {
    InicioHeaderCnab400(),
    {27,  37,  Forma::Zeros,   Col("CODIGO_EMPRESA_BANCO", Primeiros(11))},
    {38,  46,  Forma::Brancos, Vazio()},
    {47,  76,  Forma::Brancos, NomeEmpresaOuBanco()},
    {77,  79,  Forma::Igual,   Fixo("021")},
    {80,  94,  Forma::Brancos, Fixo("BANESTES")},
    {95,  100, Forma::Zeros,   Col("DATA_REMESSA")},
    {101, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Igual,   Fixo("000001")},
});

const LayoutRegistro kDetalhe = LayoutRegistro("1", {
    {1,   1,   Forma::Igual,   Fixo("1")},
    {2,   3,   Forma::Zeros,   Se(PelaEmpresa, Col("TIPO_INSCRICAO_SACADOR", Primeiros(2)), Col("TIPO_INSCRICAO_AGENCIA", Primeiros(2)))},
    {4,   17,  Forma::Zeros,   Se(PelaEmpresa, Col("INSCRICAO_EMPRESA", Primeiros(14)), Col("INSCRICAO_AGENCIA", Primeiros(14)))},
    {18,  28,  Forma::Zeros,   Col("CODIGO_EMPRESA_BANCO", Primeiros(11))},
    {29,  37,  Forma::Brancos, Vazio()},
    {38,  62,  Forma::Brancos, Col("SEU_NUMERO", Primeiros(25) | kMaiusculas)},
    {63,  72,  Forma::Zeros,   Col("NOSSO_NUMERO", Primeiros(10) | kMaiusculas)},
    {73,  73,  Forma::Igual,   Se(TemMulta, Fixo("1"), Fixo("0")), "PORCENTAGEM_MULTA"},
    {74,  82,  Forma::Zeros,   Se(TemMulta, Col("PORCENTAGEM_MULTA_CHAR", Primeiros(9)), Vazio())},
    {83,  88,  Forma::Brancos, Vazio()},
    {89,  92,  Forma::Igual,   Fixo("0000")},
    // The company's inscription type as its last digit ("2" for "02"), its number after it.
    {93,  93,  Forma::Brancos, Se(ImprimeSacador, Col("TIPO_INSCRICAO_EMPRESA", Ultimos(1)), Vazio())},
    {94,  107, Forma::Igual,   ZerosOuBrancos(ImprimeSacador, QStringLiteral("INSCRICAO_EMPRESA"), 14, Primeiros(14)), "INSCRICAO_EMPRESA"},
    {108, 108, Forma::Brancos, Col("CARTEIRA_IMPRESSAO")},
    {109, 110, Forma::Zeros,   Col("CODIGO_INSTRUCAO_COBRANCA", Primeiros(2))},
    {111, 120, Forma::Zeros,   Col("NUMERO_TITULO")},
    {121, 126, Forma::Zeros,   Col("DATA_VENCIMENTO")},
    {127, 139, Forma::Zeros,   Col("VALOR")},
    {140, 142, Forma::Zeros,   Col("CODIGO_BANCO")},
    {143, 147, Forma::Igual,   Se([](const LinhaRegistro& l) { return Inteiro(l, QStringLiteral("IMPRIME_BOLETO")) == 1; },
                                  Fixo("00501"), Fixo("00000")), "IMPRIME_BOLETO"},
    {148, 149, Forma::Igual,   Fixo("01")},
    {150, 150, Forma::Igual,   AceitePelaInicial(), "ACEITE_COBRANCA"},
    {151, 156, Forma::Zeros,   Col("DATA_EMISSAO")},
    {157, 158, Forma::Zeros,   Col("INSTRUCAO_1")},
    {159, 160, Forma::Zeros,   Col("INSTRUCAO_2")},
    {161, 161, Forma::Igual,   Fixo("0")},
    {162, 173, Forma::Zeros,   DoSegundoDigito("VALOR_MORA_DIARIA"), "VALOR_MORA_DIARIA"},
    {174, 179, Forma::Zeros,   Col("DATA_DESCONTO")},
    {180, 192, Forma::Zeros,   Col("VALOR_DESCONTO")},
    {193, 205, Forma::Zeros,   Vazio()},
    {206, 218, Forma::Zeros,   Col("VALOR_ABATIMENTO")},
    {219, 351, Forma::Brancos, Vazio()},   // the payer: SacadoCnab400(NomeSacado::Quarenta)
    {352, 391, Forma::Brancos, Vazio()},
    {392, 393, Forma::Igual,   Fixo("00")},
    {394, 394, Forma::Igual,   Fixo("0")},
    {395, 400, Forma::Zeros,   Sequencia()},
}).trocando(SacadoCnab400(NomeSacado::Quarenta));

// The guarantor's detail: the company's inscription, the fine's amount, and from 140 on the
// guarantor's name and address.
const LayoutRegistro kDetalheAvalista = kDetalhe.trocando({
    {2,   3,   Forma::Zeros,   Col("TIPO_INSCRICAO_EMPRESA", Primeiros(2))},
    {4,   17,  Forma::Zeros,   Col("INSCRICAO_EMPRESA", Primeiros(14))},
    {74,  82,  Forma::Zeros,   DoSegundoDigito("VALOR_MULTA_FORMATADO"), "VALOR_MULTA_FORMATADO"},
    {93,  107, Forma::Brancos, Vazio()},
    {140, 179, Forma::Brancos, Col("SACADOR_AVALISTA", Primeiros(40) | kNome)},
    {180, 219, Forma::Brancos, Col("LOGRADOURO_SACADOR", Primeiros(40) | kNome)},
    {220, 231, Forma::Brancos, Col("BAIRRO_SACADOR", Primeiros(12) | kNome)},
    {232, 239, Forma::Zeros,   Col("CEP_SACADOR", Primeiros(8) | kSemAcentos)},
    {240, 254, Forma::Brancos, Col("CIDADE_SACADOR", Primeiros(15) | kNome)},
    {255, 256, Forma::Brancos, Col("ESTADO_SACADOR", Primeiros(2) | kNome)},
    {257, 258, Forma::Zeros,   Col("TIPO_INSCRICAO_EMPRESA", Primeiros(2))},
    {259, 272, Forma::Zeros,   Col("INSCRICAO_EMPRESA", Primeiros(14))},
    {273, 394, Forma::Brancos, Vazio()},
});

} // namespace

void gera_remessa_cobranca_banestes(const GeracaoRemessa& g)
{
    TestaLayout(g, QStringLiteral("o Banco Banestes"));
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, kHeader,
                 [](ArquivoBanco& arquivo, const LinhaRegistro& linha) {
                     arquivo.grava(kDetalhe, linha);
                     if (ImprimeSacador(linha) && linha.coluna(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")) == u"24")
                         arquivo.grava(kDetalheAvalista, linha);
                 },
                 TrailerCnab400(ContagemTrailer::Sequencia));
}

} // namespace tulva::cob::remessa
