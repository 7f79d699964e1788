// Bradesco (bank 237), CNAB 400, and its CNAB 444 variant (a detail whose account has layout 2
// carries the NF-e access key in 401-444). Three members write it: Bradesco itself (the tables
// below), and Athena and Sifra, whose differences are deltas over them: Athena has no company
// identification and sends the guarantor's tax number; Sifra sends the invoice number and a
// record "4" with the key after every invoiced title. Both number the records themselves.
#include "collection_files/remessa/EscritorCnab400.h"

namespace tulva::cob::remessa {

namespace {

const LayoutRegistro kHeader("0", {
    {1,   1,   Forma::Igual,          Fixo("0")},
    {2,   2,   Forma::Igual,          Fixo("1")},
    {3,   9,   Forma::Igual,          Fixo("REMESSA")},
    {10,  11,  Forma::Igual,          Fixo("01")},
    {12,  26,  Forma::Brancos,        Fixo("COBRANCA")},
    {27,  46,  Forma::ZerosAparado,   Col("CODIGO_EMPRESA_BANCO")},
    {47,  76,  Forma::BrancosCortado, Col("NOME_EMPRESA", kNome)},
    {77,  94,  Forma::Brancos,        Fixo("237BRADESCO")},
    {95,  100, Forma::ZerosAparado,   Col("DATA_REMESSA")},
    {101, 108, Forma::Brancos,        Vazio()},
    {109, 110, Forma::Igual,          Fixo("MX")},
    {111, 117, Forma::ZerosAparado,   Col("NUMERO_REMESSA")},
    {118, 394, Forma::Brancos,        Vazio()},
    {395, 400, Forma::Igual,          Fixo("000001")},
});

// Wallet, agency, account and digit: the company's identification at the bank.
QString Identificacao(const LinhaRegistro& l)
{
    return Preenche(l, QStringLiteral("CARTEIRA_IMPRESSAO"), Forma::ZerosAparado, 4)
           + Preenche(l, QStringLiteral("PREFIXO_AGENCIA"), Forma::ZerosAparado, 5)
           + Preenche(l, QStringLiteral("CONTA_CORRENTE"), Forma::ZerosAparado, 7)
           + Preenche(l, QStringLiteral("DIGITO_CONTA_CORRENTE"), Forma::ZerosAparado, 1);
}

// A fine is "2" and the percentage with two implied decimals; none is five zeros.
QString Multa(const LinhaRegistro& l)
{
    if (Numero(l, QStringLiteral("PORCENTAGEM_MULTA_CHAR")) <= 0) return QStringLiteral("00000");
    return QStringLiteral("2") + Preenche(l, QStringLiteral("PORCENTAGEM_MULTA_CHAR"), Forma::ZerosAparado, 4);
}

// A title the bank numbers itself has no number yet: twelve zeros.
Valor NossoNumero(const QString& coluna)
{
    return Calc([coluna](const LinhaRegistro& l) {
        const QString numero = AplicaTrato(l.coluna(coluna), kMaiusculas).trimmed();
        if (numero.isEmpty() || numero == u"." || numero == u"0") return QStringLiteral("000000000000");
        return numero;
    });
}

QString Especie(const LinhaRegistro& l)
{
    const QString especie = l.coluna(QStringLiteral("ESPECIE_BOLETO"));
    if (especie == u"DM") return QStringLiteral("01");
    if (especie == u"NP") return QStringLiteral("02");
    return QStringLiteral("99");
}

// A discounted-wallet title sends its rebate inside the discount, unless the rebate is all the
// title has in this remittance.
bool DescontoLevaAbatimento(const LinhaRegistro& l)
{
    return Inteiro(l, QStringLiteral("POSSUE_APENAS_INST_ABATIMENTO")) == 0 && Inteiro(l, QStringLiteral("TIPO_COBRANCA")) == 2;
}

QString Desconto(const LinhaRegistro& l)
{
    if (!DescontoLevaAbatimento(l)) return l.coluna(QStringLiteral("VALOR_DESCONTO"));
    return QString::number(Inteiro(l, QStringLiteral("VALOR_DESCONTO")) + Inteiro(l, QStringLiteral("VALOR_ABATIMENTO")));
}

QString Abatimento(const LinhaRegistro& l)
{
    return DescontoLevaAbatimento(l) ? QStringLiteral("0") : l.coluna(QStringLiteral("VALOR_ABATIMENTO"));
}

bool ImprimeSacador(const LinhaRegistro& l) { return Inteiro(l, QStringLiteral("IMPRIME_SACADOR_AVALISTA")) == 1; }

const LayoutRegistro kDetalhe("1", {
    {1,   1,   Forma::Igual,          Fixo("1")},
    {2,   20,  Forma::Zeros,          Vazio()},
    {21,  37,  Forma::ZerosAparado,   Calc(Identificacao), "identificação da empresa"},
    {38,  62,  Forma::BrancosCortado, Col("SEU_NUMERO", kMaiusculas)},
    {63,  65,  Forma::Zeros,          Vazio()},
    {66,  70,  Forma::Igual,          Calc(Multa), "multa"},
    {71,  82,  Forma::BrancosAparado, NossoNumero("NOSSO_NUMERO"), "NOSSO_NUMERO"},
    {83,  92,  Forma::Zeros,          Vazio()},
    {93,  93,  Forma::Igual,          Se([](const LinhaRegistro& l) { return Inteiro(l, QStringLiteral("IMPRIME_BOLETO")) == 1; },
                                         Fixo("2"), Fixo("1"))},
    {94,  94,  Forma::Igual,          Fixo("N")},
    {95,  104, Forma::Brancos,        Vazio()},
    {105, 105, Forma::Brancos,        Vazio()},
    {106, 106, Forma::Igual,          Fixo("2")},
    {107, 108, Forma::Brancos,        Vazio()},
    {109, 110, Forma::ZerosAparado,   Col("CODIGO_INSTRUCAO_COBRANCA")},
    {111, 120, Forma::BrancosCortado, Col("NUMERO_TITULO", kMaiusculas)},
    {121, 126, Forma::ZerosAparado,   Col("DATA_VENCIMENTO")},
    {127, 139, Forma::ZerosAparado,   Col("VALOR")},
    {140, 142, Forma::Zeros,          Vazio()},
    {143, 147, Forma::Zeros,          Vazio()},
    {148, 149, Forma::Igual,          Calc(Especie)},
    {150, 150, Forma::Igual,          Se([](const LinhaRegistro& l) { return l.coluna(QStringLiteral("ACEITE_COBRANCA")) == u"S"; },
                                         Fixo("A"), Fixo("N"))},
    {151, 156, Forma::ZerosAparado,   Col("DATA_EMISSAO")},
    {157, 158, Forma::ZerosAparado,   Col("INSTRUCAO_1")},
    {159, 160, Forma::ZerosAparado,   Col("INSTRUCAO_2")},
    {161, 173, Forma::ZerosAparado,   Col("VALOR_MORA_DIARIA")},
    {174, 179, Forma::ZerosAparado,   Col("DATA_DESCONTO")},
    {180, 192, Forma::ZerosAparado,   Calc(Desconto), "desconto"},
    {193, 205, Forma::Zeros,          Vazio()},
    {206, 218, Forma::ZerosAparado,   Calc(Abatimento), "abatimento"},
    {219, 220, Forma::ZerosAparado,   Col("TIPO_INSCRICAO_CLIENTE")},
    {221, 234, Forma::ZerosAparado,   Col("CPF_CNPJ_CLIENTE")},
    {235, 274, Forma::BrancosCortado, Col("RAZAO_SOCIAL_CLIENTE", kNome)},
    {275, 299, Forma::BrancosCortado, Col("ENDERECO_CLIENTE", kNome)},
    {300, 312, Forma::BrancosCortado, Col("CIDADE_CLIENTE", kNome)},
    {313, 314, Forma::BrancosCortado, Col("UF_CLIENTE", kNome)},
    {315, 326, Forma::Brancos,        Vazio()},
    {327, 334, Forma::ZerosAparado,   Col("CEP_CLIENTE")},
    {335, 394, Forma::BrancosCortado, Calc([](const LinhaRegistro& l) {
                                          return ImprimeSacador(l) ? l.coluna(QStringLiteral("SACADOR_AVALISTA")) : QString(); }, kNome)},
    {395, 400, Forma::ZerosAparado,   Col("SEQUENCIAL_LINHA")},
});

const LayoutRegistro kTrailer("9", {
    {1,   1,   Forma::Igual,          Fixo("9")},
    {2,   394, Forma::Brancos,        Vazio()},
    {395, 400, Forma::ZerosAparado,   Col("TOTAL_LINHAS")},
});

// Athena and Sifra send the number of the Bradesco boleto and number the records themselves
// (Sifra's record "4" takes a number of its own).
const LayoutRegistro kDetalheAthena = kDetalhe.trocando({
    {21,  37,  Forma::ZerosAparado,   Vazio(), "identificação da empresa"},
    {71,  82,  Forma::BrancosAparado, NossoNumero("NOSSO_NUMERO_BRADESCO"), "NOSSO_NUMERO_BRADESCO"},
    {275, 314, Forma::BrancosCortado, Col("ENDERECO_CLIENTE", kNome)},
    {335, 349, Forma::ZerosAparado,   Col("CPF_CNPJ_AVALISTA")},
    {350, 351, Forma::Brancos,        Vazio()},
    {352, 394, Forma::BrancosCortado, Col("SACADOR_AVALISTA_PREENCHIDO", kNome)},
    {395, 400, Forma::Zeros,          Sequencia()},
});

const LayoutRegistro kDetalheSifra = kDetalhe.trocando({
    {71,  82,  Forma::BrancosAparado, NossoNumero("NOSSO_NUMERO_BRADESCO"), "NOSSO_NUMERO_BRADESCO"},
    {95,  104, Forma::Brancos,        Col("NOTA_SAIDA", Primeiros(10))},
    // Address, city and state in the one field.
    {275, 314, Forma::BrancosCortado, Calc([](const LinhaRegistro& l) {
                                          return l.coluna(QStringLiteral("ENDERECO_CLIENTE")).left(26) + u' '
                                                 + l.coluna(QStringLiteral("CIDADE_CLIENTE")).left(10) + u' '
                                                 + l.coluna(QStringLiteral("UF_CLIENTE")).left(2); }, kNome)},
    {395, 400, Forma::Zeros,          Sequencia()},
});

const LayoutRegistro kTrailerMembro = kTrailer.trocando({
    {395, 400, Forma::Zeros,          Sequencia(), "TOTAL_LINHAS"},
});

// Sifra's invoice record: the NF-e key of a title with an invoice, in files without it in the detail.
const LayoutRegistro kNota("4", {
    {1,   1,   Forma::Igual,          Fixo("4")},
    {2,   45,  Forma::Brancos,        Col("CHAVE_ACESSO_NFE")},
    {46,  47,  Forma::Igual,          Fixo("01")},
    {48,  49,  Forma::Igual,          Fixo("01")},
    {50,  394, Forma::Brancos,        Vazio()},
    {395, 400, Forma::Zeros,          Sequencia()},
});

// The NF-e access key after position 400 when the account's layout is CNAB 444.
LayoutRegistro Detalhe444(const LayoutRegistro& detalhe)
{
    return LayoutRegistro("1 (CNAB 444)", detalhe, {
        {401, 444, Forma::Zeros,          Col("CHAVE_ACESSO_NFE")},
    });
}

struct Membro {
    const char* destino;            // the layout test's words after "para "
    const LayoutRegistro& header;
    const LayoutRegistro& detalhe;
    LayoutRegistro detalhe444;
    const LayoutRegistro& trailer;
    bool registroNota;              // a record "4" after an invoiced title of a CNAB 400 detail
};

void Gera(const GeracaoRemessa& g, const Membro& membro)
{
    // The radio group only lets the writer run; the row's account layout decides the key.
    TestaLayout(g, QString::fromUtf8(membro.destino), {1, 2});
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, membro.header,
                 [&membro](ArquivoBanco& arquivo, const LinhaRegistro& linha) {
                     const bool cnab444 = Inteiro(linha, QStringLiteral("LAYOUT_REMESSA")) == 2;
                     arquivo.grava(cnab444 ? membro.detalhe444 : membro.detalhe, linha);
                     if (membro.registroNota && !cnab444 && !linha.coluna(QStringLiteral("NOTA_SAIDA")).isEmpty())
                         arquivo.grava(kNota, linha);
                 },
                 membro.trailer, {400, 444});
}

} // namespace

void gera_remessa_cobranca_bradesco(const GeracaoRemessa& g)
{
    static const Membro bradesco{"o Banco Bradesco", kHeader, kDetalhe, Detalhe444(kDetalhe), kTrailer, false};
    Gera(g, bradesco);
}

void gera_remessa_cobranca_athena(const GeracaoRemessa& g)
{
    static const LayoutRegistro header = kHeader.trocando({{77, 94, Forma::Brancos, Fixo("000ATHENABANCO")}});
    static const Membro athena{"o Banco Athena", header, kDetalheAthena, Detalhe444(kDetalheAthena), kTrailerMembro, false};
    Gera(g, athena);
}

void gera_remessa_cobranca_sifra_bradesco(const GeracaoRemessa& g)
{
    static const Membro sifra{"o Banco Bradesco", kHeader, kDetalheSifra, Detalhe444(kDetalheSifra), kTrailerMembro, true};
    Gera(g, sifra);
}

} // namespace tulva::cob::remessa
