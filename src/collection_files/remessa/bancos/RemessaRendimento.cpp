// Banco Rendimento (bank 633) and Intercap (bank 630), CNAB 400: one layout with the boleto's
// species as a two-digit code and the acceptance as a letter, almost every field trimmed and cut
// to its width (a number never cut: one longer than its field is refused). rendimento_v2 is the
// fullest member: the drawer's inscription, the number by the title's bank, the fine, and after a
// detail the guarantor's record "5" when the account prints one and the invoice record "4" when
// the title has an outgoing invoice, every record numbered by the writer. rendimento and intercap
// are rows of differences over it, numbered by the query.
#include "collection_files/remessa/EscritorCnab400.h"

namespace tulva::cob::remessa {

namespace {

const LayoutRegistro kHeader("0", {
    InicioHeaderCnab400(),
    {27,  46,  Forma::BrancosCortado, Col("IDENTIFICACAO_EMPRESA_COBRANCA")},
    {47,  76,  Forma::BrancosCortado, Col("NOME_EMPRESA", kNome)},
    {77,  94,  Forma::Brancos,        Fixo("633BCO RENDIMENTO")},
    {95,  100, Forma::ZerosAparado,   Col("DATA_REMESSA")},
    {101, 394, Forma::Brancos,        Vazio()},
    {395, 400, Forma::Igual,          Fixo("000001")},
});

// A column filled, then its accents removed and put in upper case: a character the removal turns
// into a blank (a quote) stays in place as a blank instead of being trimmed away.
Valor SemAcentosAposPreencher(const QString& coluna, Forma forma, int largura)
{
    return Calc([coluna, forma, largura](const LinhaRegistro& l) { return AplicaTrato(Preenche(l, coluna, forma, largura), kNome); });
}

bool TemMulta(const LinhaRegistro& l) { return Numero(l, QStringLiteral("PORCENTAGEM_MULTA")) > 0; }

const LayoutRegistro kDetalhe("1", {
    {1,   1,   Forma::Igual,          Fixo("1")},
    {2,   3,   Forma::ZerosAparado,   Col("TIPO_INSCRICAO_SACADOR2")},
    {4,   17,  Forma::ZerosAparado,   Col("INSCRICAO_EMPRESA_SACADOR")},
    {18,  37,  Forma::BrancosCortado, Col("IDENTIFICACAO_EMPRESA_COBRANCA")},
    {38,  62,  Forma::BrancosCortado, Col("SEU_NUMERO", kMaiusculas)},
    {63,  73,  Forma::Zeros,          Vazio()},
    // Bradesco's boleto number for a title of bank 237, else the title's number at the bank.
    {74,  86,  Forma::ZerosAparado,   Se([](const LinhaRegistro& l) { return l.coluna(QStringLiteral("CODIGO_BANCO")) == u"237"; },
                                         Col("NOSSO_NUMERO_BRADESCO", kMaiusculas), Col("NOSSO_NUMERO", kMaiusculas)),
     "nosso número"},
    {87,  89,  Forma::Brancos,        Vazio()},
    {90,  90,  Forma::Igual,          Se(TemMulta, Fixo("2"), Fixo("0"))},
    // The percentage's text with two more decimals, whatever the test above gives.
    {91,  103, Forma::ZerosAparado,   Calc([](const LinhaRegistro& l) {
                                          return l.coluna(QStringLiteral("PORCENTAGEM_MULTA_CHAR")) + QStringLiteral("00"); }, kMaiusculas),
     "PORCENTAGEM_MULTA_CHAR"},
    {104, 105, Forma::Igual,          Se(TemMulta, Fixo("01"), Fixo("00"))},
    {106, 107, Forma::Brancos,        Vazio()},
    {108, 108, Forma::ZerosAparado,   Col("CARTEIRA_IMPRESSAO")},
    {109, 110, Forma::ZerosAparado,   Col("CODIGO_INSTRUCAO_COBRANCA")},
    {111, 120, Forma::BrancosCortado, Col("NUMERO_TITULO", kMaiusculas)},
    {121, 126, Forma::ZerosAparado,   Col("DATA_VENCIMENTO")},
    {127, 139, Forma::ZerosAparado,   Col("VALOR")},
    {140, 142, Forma::ZerosAparado,   Col("CODIGO_BANCO")},
    {143, 147, Forma::Igual,          Fixo("00000")},
    {148, 149, Forma::Igual,          Calc(EspecieBoleto), "ESPECIE_BOLETO"},
    {150, 150, Forma::Igual,          Aceite()},
    {151, 156, Forma::ZerosAparado,   Col("DATA_EMISSAO")},
    {157, 158, Forma::ZerosAparado,   Col("INSTRUCAO_1")},
    {159, 160, Forma::ZerosAparado,   Col("INSTRUCAO_2")},
    {161, 173, Forma::ZerosAparado,   Col("VALOR_MORA_DIARIA")},
    {174, 179, Forma::ZerosAparado,   Col("DATA_DESCONTO")},
    {180, 192, Forma::ZerosAparado,   Col("VALOR_DESCONTO")},
    {193, 205, Forma::Zeros,          Vazio()},
    {206, 218, Forma::ZerosAparado,   Col("VALOR_ABATIMENTO")},
    {219, 220, Forma::ZerosAparado,   Col("TIPO_INSCRICAO_CLIENTE")},
    {221, 234, Forma::ZerosAparado,   Col("CPF_CNPJ_CLIENTE")},
    {235, 264, Forma::Igual,          SemAcentosAposPreencher("RAZAO_SOCIAL_CLIENTE", Forma::BrancosCortado, 30), "RAZAO_SOCIAL_CLIENTE"},
    {265, 274, Forma::Brancos,        Vazio()},
    {275, 314, Forma::Igual,          SemAcentosAposPreencher("ENDERECO_CLIENTE", Forma::BrancosCortado, 40), "ENDERECO_CLIENTE"},
    {315, 326, Forma::Igual,          SemAcentosAposPreencher("BAIRRO_CLIENTE", Forma::BrancosCortado, 12), "BAIRRO_CLIENTE"},
    {327, 334, Forma::ZerosAparado,   Col("CEP_CLIENTE")},
    // City and state as typed: no upper case, no accents removed.
    {335, 349, Forma::BrancosCortado, Col("CIDADE_CLIENTE")},
    {350, 351, Forma::BrancosCortado, Col("UF_CLIENTE")},
    {352, 381, Forma::Brancos,        Se(ImprimeSacador, SemAcentosAposPreencher("SACADOR_AVALISTA", Forma::BrancosCortado, 30), Vazio()),
     "SACADOR_AVALISTA"},
    {382, 391, Forma::Brancos,        Vazio()},
    {392, 393, Forma::ZerosAparado,   Col("DIAS_PROTESTO")},
    {394, 394, Forma::Igual,          Se([](const LinhaRegistro& l) { return Numero(l, QStringLiteral("MOEDA")) == 9; }, Fixo("1"), Fixo("2"))},
    {395, 400, Forma::ZerosAparado,   Sequencia()},
});

// rendimento: the company's own inscription, the title's number at 071-083 and no fine, Bradesco's
// code and the wallet "4", the records numbered by the query.
const LayoutRegistro kDetalheRendimento = kDetalhe.trocando({
    {2,   3,   Forma::ZerosAparado,   Col("TIPO_INSCRICAO_EMPRESA")},
    {4,   17,  Forma::ZerosAparado,   Col("INSCRICAO_EMPRESA")},
    {63,  70,  Forma::Brancos,        Vazio()},
    {71,  83,  Forma::ZerosAparado,   Col("NOSSO_NUMERO", kMaiusculas)},
    {84,  107, Forma::Brancos,        Vazio()},
    {108, 108, Forma::Igual,          Fixo("4")},
    {140, 142, Forma::Igual,          Fixo("237")},
    {395, 400, Forma::ZerosAparado,   Col("SEQUENCIAL_LINHA")},
});

// intercap: rendimento's, with the company's code at the bank for its identification, the
// company's control number in the title's place, no number, its own code and wallet "1", the
// payer's postal code, city and state in upper case and the currency "0".
const LayoutRegistro kDetalheIntercap = kDetalheRendimento.trocando({
    {18,  37,  Forma::BrancosCortado, Col("CODIGO_EMPRESA_BANCO")},
    {38,  62,  Forma::Brancos,        Vazio()},
    {63,  70,  Forma::Igual,          Fixo("00000000")},
    {71,  107, Forma::Brancos,        Vazio()},
    {108, 108, Forma::Igual,          Fixo("1")},
    {111, 120, Forma::BrancosCortado, Col("SEU_NUMERO", kMaiusculas)},
    {140, 142, Forma::Igual,          Fixo("630")},
    {327, 334, Forma::Igual,          SemAcentosAposPreencher("CEP_CLIENTE", Forma::ZerosAparado, 8), "CEP_CLIENTE"},
    {335, 349, Forma::Igual,          SemAcentosAposPreencher("CIDADE_CLIENTE", Forma::BrancosCortado, 15), "CIDADE_CLIENTE"},
    {350, 351, Forma::Igual,          SemAcentosAposPreencher("UF_CLIENTE", Forma::BrancosCortado, 2), "UF_CLIENTE"},
    {392, 393, Forma::Igual,          SemAcentosAposPreencher("DIAS_PROTESTO", Forma::ZerosAparado, 2), "DIAS_PROTESTO"},
    {394, 394, Forma::Igual,          Fixo("0")},
});

const QString kDestinoRendimento = QStringLiteral("o Banco Rendimento");

} // namespace

void gera_remessa_cobranca_rendimento_v2(const GeracaoRemessa& g)
{
    TestaLayout(g, kDestinoRendimento);
    static const LayoutRegistro trailer = TrailerCnab400(ContagemTrailer::Sequencia);
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, kHeader,
                 [](ArquivoBanco& arquivo, const LinhaRegistro& linha) {
                     arquivo.grava(kDetalhe, linha);
                     if (ImprimeSacador(linha)) arquivo.grava(kRegistroAvalista, linha);
                     if (!linha.coluna(QStringLiteral("NOTA_SAIDA")).isEmpty()) arquivo.grava(RegistroNota(VagasNota::ValorEmZeros), linha);
                 },
                 trailer);
}

void gera_remessa_cobranca_rendimento(const GeracaoRemessa& g)
{
    TestaLayout(g, kDestinoRendimento);
    static const LayoutRegistro trailer = TrailerCnab400(ContagemTrailer::TotalLinhas);
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, kHeader,
                 [](ArquivoBanco& arquivo, const LinhaRegistro& linha) { arquivo.grava(kDetalheRendimento, linha); }, trailer);
}

void gera_remessa_cobranca_intercap(const GeracaoRemessa& g)
{
    TestaLayout(g, QStringLiteral("o Banco INTERCAP"));
    static const LayoutRegistro header = kHeader.trocando({
        {27,  46,  Forma::ZerosAparado,   Col("CODIGO_EMPRESA_BANCO")},
        {77,  79,  Forma::Igual,          Fixo("630")},
        {80,  94,  Forma::Brancos,        Fixo("INTERCAP")},
    });
    static const LayoutRegistro trailer = TrailerCnab400(ContagemTrailer::TotalLinhas);
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, header,
                 [](ArquivoBanco& arquivo, const LinhaRegistro& linha) { arquivo.grava(kDetalheIntercap, linha); }, trailer);
}

} // namespace tulva::cob::remessa
