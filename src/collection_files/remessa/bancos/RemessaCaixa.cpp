// Caixa Econômica Federal (bank 104), CNAB 400, two versions: a detail per title and, when the
// bank prints the boleto, a message record "2" after it with the boleto message of bank row 738
// in six slices of 40. Every record after the header is numbered by the writer.
#include "collection_files/remessa/EscritorCnab400.h"

namespace tulva::cob::remessa {

namespace {

// The bank row whose boleto message both versions send (not the bank's own 104).
constexpr int kBancoMensagem = 738;

bool Marcado(const LinhaRegistro& l, const char* coluna) { return Numero(l, QString::fromLatin1(coluna)) == 1; }
bool ImprimeBoleto(const LinhaRegistro& l) { return Marcado(l, "IMPRIME_BOLETO"); }
bool Registrada(const LinhaRegistro& l) { return Marcado(l, "COBRANCA_REGISTRADA"); }
bool Protestar(const LinhaRegistro& l) { return Marcado(l, "PROTESTAR"); }
bool ComMensagem(const LinhaRegistro& l) { return Numero(l, QStringLiteral("IMPRIME_BOLETO")) == 0; }

// The collection codes at 057-058: who prints the boleto and whether it is registered.
QString Modalidade(const LinhaRegistro& l)
{
    if (ImprimeBoleto(l)) return Registrada(l) ? QStringLiteral("14") : QStringLiteral("24");
    return Registrada(l) ? QStringLiteral("11") : QStringLiteral("21");
}

const LayoutRegistro kHeader = LayoutRegistro("0", {
    InicioHeaderCnab400(),
    {27,  30,  Forma::Zeros,   Col("PREFIXO_AGENCIA", Primeiros(4))},
    {31,  36,  Forma::Zeros,   Col("CODIGO_EMPRESA_BANCO")},
    {37,  46,  Forma::Brancos, Vazio()},
    {47,  76,  Forma::Brancos, Col("NOME_EMPRESA", Primeiros(30) | kNome)},
    {77,  94,  Forma::Brancos, Fixo("104C ECON FEDERAL")},
    {95,  100, Forma::Zeros,   Col("DATA_REMESSA")},
    {101, 389, Forma::Brancos, Vazio()},
    {390, 394, Forma::Zeros,   Col("NUMERO_REMESSA")},
    {395, 400, Forma::Igual,   Fixo("000001")},
});

const LayoutRegistro kDetalhe = LayoutRegistro("1", {
    {1,   1,   Forma::Igual,   Fixo("1")},
    {2,   3,   Forma::Zeros,   Col("TIPO_INSCRICAO_EMPRESA", Primeiros(2))},
    {4,   17,  Forma::Zeros,   Col("INSCRICAO_EMPRESA")},
    {18,  21,  Forma::Zeros,   Col("PREFIXO_AGENCIA", Primeiros(4))},
    {22,  27,  Forma::Zeros,   Col("CODIGO_EMPRESA_BANCO")},
    {28,  29,  Forma::Igual,   Se(ImprimeBoleto, Fixo("20"), Fixo("11")), "IMPRIME_BOLETO"},
    {30,  31,  Forma::Igual,   Fixo("00")},
    {32,  56,  Forma::Brancos, Col("SEU_NUMERO", Primeiros(25) | kMaiusculas)},
    {57,  58,  Forma::Igual,   Calc(Modalidade), "IMPRIME_BOLETO"},
    {59,  73,  Forma::Zeros,   Se(ImprimeBoleto, Col("NOSSO_NUMERO", Primeiros(15) | kMaiusculas), Vazio()), "NOSSO_NUMERO"},
    {74,  106, Forma::Brancos, Vazio()},
    {107, 108, Forma::Igual,   Se(Registrada, Fixo("01"), Fixo("02")), "COBRANCA_REGISTRADA"},
    {109, 110, Forma::Zeros,   Col("CODIGO_INSTRUCAO_COBRANCA")},
    {111, 120, Forma::Brancos, Col("NUMERO_TITULO", Primeiros(10))},
    {121, 126, Forma::Zeros,   Col("DATA_VENCIMENTO")},
    {127, 139, Forma::Zeros,   Col("VALOR")},
    {140, 142, Forma::Igual,   Fixo("104")},
    {143, 147, Forma::Igual,   Fixo("00000")},
    {148, 149, Forma::Zeros,   Col("ESPECIE_BOLETO")},
    {150, 150, Forma::Brancos, Se(Registrada, Col("ACEITE_COBRANCA"), Vazio()), "ACEITE_COBRANCA"},
    {151, 156, Forma::Zeros,   Col("DATA_EMISSAO")},
    {157, 158, Forma::Igual,   Se(Protestar, Fixo("01"), Fixo("02")), "PROTESTAR"},
    {159, 160, Forma::Igual,   Fixo("00")},
    {161, 173, Forma::Zeros,   Col("VALOR_MORA_DIARIA")},
    {174, 179, Forma::Zeros,   Col("DATA_DESCONTO")},
    {180, 192, Forma::Zeros,   Col("VALOR_DESCONTO")},
    {193, 205, Forma::Zeros,   Vazio()},
    {206, 218, Forma::Zeros,   Col("VALOR_ABATIMENTO")},
    {219, 351, Forma::Brancos, Vazio()},   // the payer: SacadoCnab400(NomeSacado::Quarenta)
    {352, 357, Forma::Zeros,   Se([](const LinhaRegistro& l) { return Numero(l, QStringLiteral("VALOR_MULTA_FORMATADO")) > 0; },
                                  Col("DATA_MULTA"), Vazio()), "DATA_MULTA"},
    {358, 367, Forma::Zeros,   Col("VALOR_MULTA_FORMATADO")},
    {368, 389, Forma::Brancos, Col("SACADOR_AVALISTA", Primeiros(22) | kNome)},
    {390, 391, Forma::Igual,   Fixo("00")},
    {392, 393, Forma::Zeros,   Se(Protestar, Col("DIAS_PROTESTO"), Col("DIAS_DEVOLUCAO")), "DIAS_PROTESTO"},
    {394, 394, Forma::Zeros,   Col("MOEDA")},
    {395, 400, Forma::Zeros,   Sequencia()},
}).trocando(SacadoCnab400(NomeSacado::Quarenta));

// Characters inicio to inicio + 39 of the row's message (a slice past its end is blank).
Campo Fatia(int inicio, int posicao)
{
    return {posicao, posicao + 39, Forma::Brancos, Calc([inicio](const LinhaRegistro& l) {
                return l.coluna(QStringLiteral("MENSAGEM")).mid(inicio - 1, 40); }, kSemAcentos), "MENSAGEM"};
}

// The message record: the message as it was typed (not upper-cased), its first 240 characters.
const LayoutRegistro kMensagem("2", {
    {1,   1,   Forma::Igual,   Fixo("2")},
    {2,   3,   Forma::Zeros,   Col("TIPO_INSCRICAO_EMPRESA", Primeiros(2))},
    {4,   17,  Forma::Zeros,   Col("INSCRICAO_EMPRESA")},
    {18,  21,  Forma::Zeros,   Col("PREFIXO_AGENCIA", Primeiros(4))},
    {22,  27,  Forma::Zeros,   Col("CODIGO_EMPRESA_BANCO")},
    {28,  56,  Forma::Brancos, Vazio()},
    {57,  58,  Forma::Igual,   Calc(Modalidade), "IMPRIME_BOLETO"},
    {59,  73,  Forma::Zeros,   Se(ImprimeBoleto, Col("NOSSO_NUMERO", Primeiros(15) | kMaiusculas), Vazio()), "NOSSO_NUMERO"},
    {74,  106, Forma::Brancos, Vazio()},
    {107, 108, Forma::Igual,   Se(Registrada, Fixo("01"), Fixo("02")), "COBRANCA_REGISTRADA"},
    {109, 110, Forma::Zeros,   Col("CODIGO_INSTRUCAO_COBRANCA")},
    {111, 139, Forma::Brancos, Vazio()},
    {140, 142, Forma::Igual,   Fixo("104")},
    Fatia(1, 143),
    Fatia(41, 183),
    Fatia(81, 223),
    Fatia(121, 263),
    Fatia(161, 303),
    Fatia(201, 343),
    {383, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Zeros,   Sequencia()},
});

// Version 2: the company code in seven positions, "007" in the header, the daily interest's date
// in the detail; its message record keeps the first version's 018-027.
const LayoutRegistro kHeaderV2 = kHeader.trocando({
    {31,  37,  Forma::Zeros,   Col("CODIGO_EMPRESA_BANCO")},
    {38,  46,  Forma::Brancos, Vazio()},
}).trocando({
    {101, 103, Forma::Igual,   Fixo("007")},
    {104, 389, Forma::Brancos, Vazio()},
});

const LayoutRegistro kDetalheV2 = kDetalhe.trocando({
    {18,  20,  Forma::Igual,   Fixo("000")},
    {21,  27,  Forma::Zeros,   Col("CODIGO_EMPRESA_BANCO")},
}).trocando({
    {74,  77,  Forma::Brancos, Vazio()},
    {78,  83,  Forma::Zeros,   Col("DATA_MORA")},
    {84,  84,  Forma::Igual,   Fixo("0")},
    {85,  106, Forma::Brancos, Vazio()},
});

void GravaCaixa(const GeracaoRemessa& g, const LayoutRegistro& header, const LayoutRegistro& detalhe)
{
    TestaLayout(g, QStringLiteral("o Banco Caixa"));
    const MensagensRemessa mensagens(g, kBancoMensagem, ComMensagem);
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, header,
                 [&](ArquivoBanco& arquivo, const LinhaRegistro& linha) {
                     arquivo.grava(detalhe, linha);
                     if (ComMensagem(linha)) arquivo.grava(kMensagem, ComColuna(linha, QStringLiteral("MENSAGEM"), mensagens.mensagem(linha)));
                 },
                 TrailerCnab400(ContagemTrailer::Sequencia));
}

} // namespace

void gera_remessa_cobranca_caixa(const GeracaoRemessa& g) { GravaCaixa(g, kHeader, kDetalhe); }

void gera_remessa_cobranca_caixav2(const GeracaoRemessa& g) { GravaCaixa(g, kHeaderV2, kDetalheV2); }

} // namespace tulva::cob::remessa
