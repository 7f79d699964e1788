// Sicredi (bank 748), CNAB 400 version "2.00", two writers: a detail per title, then a message
// record "2" (the boleto message of bank row 738, or 748 in version 1), the guarantor's record
// "6" when the boleto names one, and the discount record "7" when the title has a discount.
// Every record after the header is numbered by the writer.
#include "collection_files/remessa/EscritorCnab400.h"

namespace tulva::cob::remessa {

namespace {

bool ImprimeBoleto(const LinhaRegistro& l) { return Numero(l, QStringLiteral("IMPRIME_BOLETO")) == 1; }
bool Registrada(const LinhaRegistro& l) { return Numero(l, QStringLiteral("COBRANCA_REGISTRADA")) == 1; }
bool Protestar(const LinhaRegistro& l) { return Numero(l, QStringLiteral("PROTESTAR")) == 1; }
bool ComAvalista(const LinhaRegistro& l) { return Inteiro(l, QStringLiteral("IMPRIME_SACADOR_AVALISTA")) == 1; }
bool ComDesconto(const LinhaRegistro& l) { return Numero(l, QStringLiteral("VALOR_DESCONTO")) > 0; }

// The title's number at the bank in its nine positions: a shorter one zero-filled (it would
// otherwise shorten the record), a longer one refused.
QString NossoNumero(const LinhaRegistro& l) { return Preenche(l, QStringLiteral("NOSSO_NUMERO"), Forma::Zeros, 9); }

// The document number from its second character: the first writer's form.
Valor TituloDoSegundo() { return Calc([](const LinhaRegistro& l) { return l.coluna(QStringLiteral("NUMERO_TITULO")).mid(1, 10); }); }

// Version 1's company number beside a guarantor: the guarantor's when the query has one.
Valor InscricaoV1()
{
    return Calc([](const LinhaRegistro& l) {
        return l.coluna(ColunaVazia(l, QStringLiteral("INSCRICAO_EMPRESA_SACADOR")) ? QStringLiteral("INSCRICAO_EMPRESA")
                                                                                   : QStringLiteral("INSCRICAO_EMPRESA_SACADOR"));
    });
}

const LayoutRegistro kHeader = LayoutRegistro("0", {
    InicioHeaderCnab400(),
    {27,  31,  Forma::Zeros,   Col("CODIGO_CEDENTE_FORMATADO", Primeiros(5) | kSemAcentos)},
    {32,  45,  Forma::Zeros,   Col("INSCRICAO_EMPRESA")},
    {46,  76,  Forma::Brancos, Vazio()},
    {77,  94,  Forma::Brancos, Fixo("748SICREDI")},
    {95,  102, Forma::Zeros,   Col("DATA_REMESSA")},
    {103, 110, Forma::Brancos, Vazio()},
    {111, 117, Forma::Zeros,   Col("NUMERO_REMESSA")},
    {118, 390, Forma::Brancos, Vazio()},
    {391, 394, Forma::Igual,   Fixo("2.00")},
    {395, 400, Forma::Igual,   Fixo("000001")},
});

// The detail of a title whose boleto the company prints (and numbers).
const LayoutRegistro kDetalhe("1", {
    {1,   1,   Forma::Igual,   Fixo("1")},
    {2,   3,   Forma::Igual,   Se(Registrada, Fixo("AA"), Fixo("C ")), "COBRANCA_REGISTRADA"},
    {4,   4,   Forma::Igual,   Fixo("A")},
    {5,   16,  Forma::Brancos, Vazio()},
    {17,  19,  Forma::Igual,   Fixo("AAA")},
    {20,  47,  Forma::Brancos, Vazio()},
    {48,  56,  Forma::Igual,   Calc(NossoNumero), "NOSSO_NUMERO"},
    {57,  62,  Forma::Brancos, Vazio()},
    {63,  70,  Forma::Zeros,   Col("DATA_INSTRUCAO")},
    {71,  71,  Forma::Brancos, Vazio()},
    {72,  72,  Forma::Igual,   Fixo("N")},   // the bank does not post the boleto
    {73,  73,  Forma::Brancos, Vazio()},
    {74,  74,  Forma::Igual,   Fixo("B")},   // printed by the beneficiary
    {75,  78,  Forma::Zeros,   Vazio()},
    {79,  82,  Forma::Brancos, Vazio()},
    {83,  92,  Forma::Zeros,   Vazio()},
    {93,  96,  Forma::Zeros,   Calc([](const LinhaRegistro& l) {
                                   const QString coluna = QStringLiteral("PORCENTAGEM_MULTA");
                                   return QString::number(Arredondado(Numero(l, coluna) * 100, l, coluna)); }),
                               "PORCENTAGEM_MULTA"},
    {97,  108, Forma::Brancos, Vazio()},
    {109, 110, Forma::Zeros,   Col("CODIGO_INSTRUCAO_COBRANCA")},
    {111, 120, Forma::Zeros,   TituloDoSegundo(), "NUMERO_TITULO"},
    {121, 126, Forma::Zeros,   Col("DATA_VENCIMENTO")},
    {127, 139, Forma::Zeros,   Col("VALOR")},
    {140, 148, Forma::Brancos, Vazio()},
    {149, 149, Forma::Zeros,   Col("ESPECIE_BOLETO")},
    {150, 150, Forma::Brancos, Se(Registrada, Col("ACEITE_COBRANCA"), Vazio()), "ACEITE_COBRANCA"},
    {151, 156, Forma::Zeros,   Col("DATA_EMISSAO")},
    {157, 158, Forma::Igual,   Calc([](const LinhaRegistro& l) {
                                   if (!Registrada(l)) return QStringLiteral("  ");
                                   return Protestar(l) ? QStringLiteral("06") : QStringLiteral("00"); }),
                               "PROTESTAR"},
    {159, 160, Forma::Zeros,   Col("DIAS_PROTESTO")},
    {161, 173, Forma::Zeros,   Col("VALOR_MORA_DIARIA")},
    {174, 179, Forma::Zeros,   Col("DATA_DESCONTO")},
    {180, 192, Forma::Zeros,   Col("VALOR_DESCONTO")},
    {193, 205, Forma::Zeros,   Vazio()},
    {206, 218, Forma::Zeros,   Col("VALOR_ABATIMENTO")},
    {219, 219, Forma::Zeros,   Calc([](const LinhaRegistro& l) {
                                   return QString::number(Inteiro(l, QStringLiteral("TIPO_INSCRICAO_CLIENTE"))); }),
                               "TIPO_INSCRICAO_CLIENTE"},
    {220, 220, Forma::Igual,   Fixo("0")},
    {221, 234, Forma::Zeros,   Col("CPF_CNPJ_CLIENTE")},
    {235, 274, Forma::Brancos, Col("RAZAO_SOCIAL_CLIENTE", Primeiros(40) | kNome)},
    {275, 314, Forma::Brancos, Col("ENDERECO_CLIENTE", Primeiros(40) | kNome)},
    {315, 325, Forma::Zeros,   Vazio()},
    {326, 326, Forma::Brancos, Vazio()},
    {327, 334, Forma::Zeros,   Col("CEP_CLIENTE")},
    {335, 339, Forma::Zeros,   Col("CODIGO_CLIENTE")},
    {340, 353, Forma::Zeros,   Se(ComAvalista, Col("INSCRICAO_EMPRESA"), Vazio()), "INSCRICAO_EMPRESA"},
    {354, 394, Forma::Brancos, Se(ComAvalista, Col("SACADOR_AVALISTA", Primeiros(41) | kNome), Vazio()), "SACADOR_AVALISTA"},
    {395, 400, Forma::Zeros,   Sequencia()},
});

// The detail of a title the bank numbers and prints: no number, no instruction date, the boleto
// posted and printed by Sicredi ("S" at 072 and "A" at 074 of Sicredi's layout), and the payer's
// city and state in place of the guarantor.
const std::vector<Campo> kBancoImprime048 = {
    {48,  56,  Forma::Brancos, Vazio()},
    {57,  70,  Forma::Brancos, Vazio()},
    {71,  71,  Forma::Brancos, Vazio()},
    {72,  72,  Forma::Igual,   Fixo("S")},
    {73,  73,  Forma::Brancos, Vazio()},
    {74,  74,  Forma::Igual,   Fixo("A")},
};
const std::vector<Campo> kBancoImprime335 = {
    {335, 359, Forma::Brancos, Col("CIDADE_CLIENTE", Primeiros(25) | kNome)},
    {360, 361, Forma::Brancos, Col("UF_CLIENTE", Primeiros(2) | kNome)},
    {362, 366, Forma::Zeros,   Col("CODIGO_CLIENTE")},
    {367, 394, Forma::Brancos, Vazio()},
};
const LayoutRegistro kDetalheBanco = kDetalhe.trocando(kBancoImprime048).trocando(kBancoImprime335);

// Characters inicio to inicio + 79 of the row's message (a slice past its end is blank).
Campo Fatia(int inicio, int posicao)
{
    return {posicao, posicao + 79, Forma::Brancos, Calc([inicio](const LinhaRegistro& l) {
                return l.coluna(QStringLiteral("MENSAGEM")).mid(inicio - 1, 80); }, kSemAcentos), "MENSAGEM"};
}

// The message record: the message as typed (not upper-cased), its first 320 characters.
const LayoutRegistro kMensagem("2", {
    {1,   1,   Forma::Igual,   Fixo("2")},
    {2,   12,  Forma::Brancos, Vazio()},
    {13,  21,  Forma::Igual,   Calc(NossoNumero), "NOSSO_NUMERO"},
    Fatia(1, 22),
    Fatia(81, 102),
    Fatia(161, 182),
    Fatia(241, 262),
    {342, 351, Forma::Zeros,   Col("NUMERO_TITULO", Primeiros(10))},
    {352, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Zeros,   Sequencia()},
});

// The number in nine digits, then blanks to 15: the guarantor's and the discount's records.
Campo NossoNumero15() { return {2, 16, Forma::Brancos, Calc(NossoNumero), "NOSSO_NUMERO"}; }

const LayoutRegistro kAvalista("6", {
    {1,   1,   Forma::Igual,   Fixo("6")},
    NossoNumero15(),
    {17,  26,  Forma::Zeros,   TituloDoSegundo(), "NUMERO_TITULO"},
    {27,  31,  Forma::Zeros,   Col("CODIGO_CLIENTE")},
    {32,  45,  Forma::Zeros,   Col("INSCRICAO_EMPRESA")},
    {46,  86,  Forma::Brancos, Col("SACADOR_AVALISTA", Primeiros(41) | kNome)},
    {87,  131, Forma::Brancos, Col("LOGRADOURO_SACADOR", Primeiros(45) | kNome)},
    {132, 151, Forma::Brancos, Col("CIDADE_SACADOR", Primeiros(20) | kNome)},
    {152, 159, Forma::Brancos, Col("CEP_SACADOR", Primeiros(8) | kNome)},
    {160, 161, Forma::Brancos, Col("ESTADO_SACADOR", Primeiros(2) | kNome)},
    {162, 394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Zeros,   Sequencia()},
});

const LayoutRegistro kDesconto("7", {
    {1,   1,   Forma::Igual,   Fixo("7")},
    NossoNumero15(),
    {17,  26,  Forma::Zeros,   TituloDoSegundo(), "NUMERO_TITULO"},
    {27,  40,  Forma::Zeros,   Col("INSCRICAO_EMPRESA")},
    {41,  46,  Forma::Zeros,   Col("DATA_DESCONTO")},
    {47,  59,  Forma::Zeros,   Col("VALOR_DESCONTO")},
    {60,  97,  Forma::Zeros,   Vazio()},
    {98,  394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Zeros,   Sequencia()},
});

const LayoutRegistro kTrailer("9", {
    {1,   1,   Forma::Igual,   Fixo("9")},
    {2,   2,   Forma::Igual,   Fixo("1")},
    {3,   5,   Forma::Igual,   Fixo("748")},
    {6,   10,  Forma::Zeros,   Col("CODIGO_CEDENTE")},
    {11,  394, Forma::Brancos, Vazio()},
    {395, 400, Forma::Zeros,   Sequencia()},
});

// Version 1: the document number's first ten characters, the customer code's last five, the
// guarantor's number beside a guarantor.
const std::vector<Campo> kTituloV1 = {{111, 120, Forma::Zeros, Col("NUMERO_TITULO", Primeiros(10))}};
const std::vector<Campo> kSacadorV1 = {
    {335, 339, Forma::Zeros,   Col("CODIGO_CLIENTE", Ultimos(5))},
    {340, 353, Forma::Zeros,   Se(ComAvalista, InscricaoV1(), Vazio()), "INSCRICAO_EMPRESA"},
};
const LayoutRegistro kDetalheV1 = kDetalhe.trocando(kTituloV1).trocando(kSacadorV1);
const LayoutRegistro kDetalheBancoV1 = kDetalheBanco.trocando(kTituloV1).trocando({
    {362, 366, Forma::Zeros,   Col("CODIGO_CLIENTE", Ultimos(5))},
});
const LayoutRegistro kAvalistaV1 = kAvalista.trocando({
    {27,  31,  Forma::Zeros,   Col("CODIGO_CLIENTE", Ultimos(5))},
    {32,  45,  Forma::Zeros,   InscricaoV1(), "INSCRICAO_EMPRESA"},
});
const LayoutRegistro kDescontoV1 = kDesconto.trocando({{27, 40, Forma::Zeros, InscricaoV1(), "INSCRICAO_EMPRESA"}});

constexpr int kLarguraLinha = 80;

// Version 1's message in four lines of 80: the message broken at its own line breaks and, within
// a paragraph, at the last blank before the 81st character (a word longer than a line is broken
// at 80), so that no line is cut; blank lines take no slot; each line is filled to 80.
QString LinhasMensagem(const QString& mensagem)
{
    QString linhas;
    const auto acrescenta = [&linhas](const QString& linha) {
        if (linhas.size() < 4 * kLarguraLinha && !linha.trimmed().isEmpty()) linhas += linha.leftJustified(kLarguraLinha, u' ', true);
    };
    QString texto = mensagem;
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    for (QString paragrafo : texto.split(u'\n')) {
        while (paragrafo.size() > kLarguraLinha) {
            qsizetype quebra = paragrafo.lastIndexOf(u' ', kLarguraLinha);
            if (quebra <= 0) quebra = kLarguraLinha;
            acrescenta(paragrafo.left(quebra));
            paragrafo.remove(0, paragrafo.at(quebra) == u' ' ? quebra + 1 : quebra);
        }
        acrescenta(paragrafo);
    }
    return linhas;
}

struct Versao {
    int bancoMensagem;
    bool mensagemSempre;   // version 1 sends the message record for every title
    const LayoutRegistro& detalhe;
    const LayoutRegistro& detalheBanco;
    const LayoutRegistro& avalista;
    const LayoutRegistro& desconto;
    QString (*linhas)(const QString& mensagem);
};

QString ComoDigitada(const QString& mensagem) { return mensagem; }

const Versao kPrimeira{738, false, kDetalhe, kDetalheBanco, kAvalista, kDesconto, ComoDigitada};
const Versao kV1{748, true, kDetalheV1, kDetalheBancoV1, kAvalistaV1, kDescontoV1, LinhasMensagem};

void GravaSicredi(const GeracaoRemessa& g, const Versao& v)
{
    TestaLayout(g, QStringLiteral("o Banco Sicredi"));
    const auto comMensagem = [&v](const LinhaRegistro& l) { return v.mensagemSempre || Numero(l, QStringLiteral("IMPRIME_BOLETO")) == 0; };
    const MensagensRemessa mensagens(g, v.bancoMensagem, comMensagem);
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, kHeader,
                 [&](ArquivoBanco& arquivo, const LinhaRegistro& linha) {
                     arquivo.grava(ImprimeBoleto(linha) ? v.detalhe : v.detalheBanco, linha);
                     if (comMensagem(linha))
                         arquivo.grava(kMensagem, ComColuna(linha, QStringLiteral("MENSAGEM"), v.linhas(mensagens.mensagem(linha))));
                     if (ComAvalista(linha)) arquivo.grava(v.avalista, linha);
                     if (ComDesconto(linha)) arquivo.grava(v.desconto, linha);
                 },
                 kTrailer);
}

} // namespace

void gera_remessa_cobranca_sicredi(const GeracaoRemessa& g) { GravaSicredi(g, kPrimeira); }

void gera_remessa_cobranca_sicrediv1(const GeracaoRemessa& g) { GravaSicredi(g, kV1); }

} // namespace tulva::cob::remessa
