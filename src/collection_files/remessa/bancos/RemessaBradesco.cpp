#include "collection_files/remessa/bancos/RemessaBradesco.h"

#include "collection_files/remessa/EscritorCnab400.h"

namespace tulva::cob::remessa {

namespace {

const Trato kTexto = kSemAcentos | kMaiusculas;

enum class Membro { Bradesco, Athena, Sifra };

LayoutRegistro Header(const QString& textoBanco)
{
    return LayoutRegistro(QStringLiteral("0"), {
        {1,   1,   Forma::Igual,          Fixo(QStringLiteral("0"))},
        {2,   2,   Forma::Igual,          Fixo(QStringLiteral("1"))},
        {3,   9,   Forma::Igual,          Fixo(QStringLiteral("REMESSA"))},
        {10,  11,  Forma::Igual,          Fixo(QStringLiteral("01"))},
        {12,  26,  Forma::BrancosCortado, Fixo(QStringLiteral("COBRANCA"))},
        {27,  46,  Forma::ZerosAparado,   Col(QStringLiteral("CODIGO_EMPRESA_BANCO")), QStringLiteral("CODIGO_EMPRESA_BANCO")},
        {47,  76,  Forma::BrancosCortado, Col(QStringLiteral("NOME_EMPRESA"), kTexto)},
        {77,  94,  Forma::BrancosCortado, Fixo(textoBanco)},
        {95,  100, Forma::ZerosAparado,   Col(QStringLiteral("DATA_REMESSA")), QStringLiteral("DATA_REMESSA")},
        {101, 108, Forma::Brancos,        Vazio()},
        {109, 110, Forma::Igual,          Fixo(QStringLiteral("MX"))},
        {111, 117, Forma::ZerosAparado,   Col(QStringLiteral("NUMERO_REMESSA")), QStringLiteral("NUMERO_REMESSA")},
        {118, 394, Forma::Brancos,        Vazio()},
        {395, 400, Forma::Igual,          Fixo(QStringLiteral("000001"))},
    });
}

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

LayoutRegistro Detalhe(Membro membro)
{
    const bool athena = membro == Membro::Athena;
    const QString colunaNossoNumero = membro == Membro::Bradesco ? QStringLiteral("NOSSO_NUMERO") : QStringLiteral("NOSSO_NUMERO_BRADESCO");
    std::vector<Campo> campos = {
        {1,   1,   Forma::Igual,          Fixo(QStringLiteral("1"))},
        {2,   20,  Forma::Zeros,          Vazio()},
        {21,  37,  Forma::ZerosAparado,   athena ? Vazio() : Calc(Identificacao), QStringLiteral("identificação da empresa")},
        {38,  62,  Forma::BrancosCortado, Col(QStringLiteral("SEU_NUMERO"), kMaiusculas)},
        {63,  65,  Forma::Igual,          Fixo(QStringLiteral("000"))},
        {66,  70,  Forma::Igual,          Calc(Multa), QStringLiteral("multa")},
        {71,  82,  Forma::BrancosAparado, NossoNumero(colunaNossoNumero), colunaNossoNumero},
        {83,  92,  Forma::Zeros,          Vazio()},
        {93,  93,  Forma::Igual,          Calc([](const LinhaRegistro& l) {
                                              return QString(Inteiro(l, QStringLiteral("IMPRIME_BOLETO")) == 1 ? u'2' : u'1'); })},
        {94,  94,  Forma::Igual,          Fixo(QStringLiteral("N"))},
        {95,  104, Forma::Brancos,        membro == Membro::Sifra ? Col(QStringLiteral("NOTA_SAIDA"), Primeiros(10)) : Vazio()},
        {105, 105, Forma::Brancos,        Vazio()},
        {106, 106, Forma::Igual,          Fixo(QStringLiteral("2"))},
        {107, 108, Forma::Brancos,        Vazio()},
        {109, 110, Forma::ZerosAparado,   Col(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")), QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")},
        {111, 120, Forma::BrancosCortado, Col(QStringLiteral("NUMERO_TITULO"), kMaiusculas)},
        {121, 126, Forma::ZerosAparado,   Col(QStringLiteral("DATA_VENCIMENTO")), QStringLiteral("DATA_VENCIMENTO")},
        {127, 139, Forma::ZerosAparado,   Col(QStringLiteral("VALOR")), QStringLiteral("VALOR")},
        {140, 142, Forma::Igual,          Fixo(QStringLiteral("000"))},
        {143, 147, Forma::Igual,          Fixo(QStringLiteral("00000"))},
        {148, 149, Forma::Igual,          Calc(Especie)},
        {150, 150, Forma::Igual,          Calc([](const LinhaRegistro& l) {
                                              return QString(l.coluna(QStringLiteral("ACEITE_COBRANCA")) == u"S" ? u'A' : u'N'); })},
        {151, 156, Forma::ZerosAparado,   Col(QStringLiteral("DATA_EMISSAO")), QStringLiteral("DATA_EMISSAO")},
        {157, 158, Forma::ZerosAparado,   Col(QStringLiteral("INSTRUCAO_1")), QStringLiteral("INSTRUCAO_1")},
        {159, 160, Forma::ZerosAparado,   Col(QStringLiteral("INSTRUCAO_2")), QStringLiteral("INSTRUCAO_2")},
        {161, 173, Forma::ZerosAparado,   Col(QStringLiteral("VALOR_MORA_DIARIA")), QStringLiteral("VALOR_MORA_DIARIA")},
        {174, 179, Forma::ZerosAparado,   Col(QStringLiteral("DATA_DESCONTO")), QStringLiteral("DATA_DESCONTO")},
        {180, 192, Forma::ZerosAparado,   Calc(Desconto), QStringLiteral("desconto")},
        {193, 205, Forma::Zeros,          Vazio()},
        {206, 218, Forma::ZerosAparado,   Calc(Abatimento), QStringLiteral("abatimento")},
        {219, 220, Forma::ZerosAparado,   Col(QStringLiteral("TIPO_INSCRICAO_CLIENTE")), QStringLiteral("TIPO_INSCRICAO_CLIENTE")},
        {221, 234, Forma::ZerosAparado,   Col(QStringLiteral("CPF_CNPJ_CLIENTE")), QStringLiteral("CPF_CNPJ_CLIENTE")},
        {235, 274, Forma::BrancosCortado, Col(QStringLiteral("RAZAO_SOCIAL_CLIENTE"), kTexto)},
    };
    switch (membro) {
    case Membro::Bradesco:
        campos.push_back({275, 299, Forma::BrancosCortado, Col(QStringLiteral("ENDERECO_CLIENTE"), kTexto)});
        campos.push_back({300, 312, Forma::BrancosCortado, Col(QStringLiteral("CIDADE_CLIENTE"), kTexto)});
        campos.push_back({313, 314, Forma::BrancosCortado, Col(QStringLiteral("UF_CLIENTE"), kTexto)});
        break;
    case Membro::Athena:
        campos.push_back({275, 314, Forma::BrancosCortado, Col(QStringLiteral("ENDERECO_CLIENTE"), kTexto)});
        break;
    case Membro::Sifra:
        campos.push_back({275, 314, Forma::BrancosCortado, Calc([](const LinhaRegistro& l) {
                              return l.coluna(QStringLiteral("ENDERECO_CLIENTE")).left(26) + u' '
                                     + l.coluna(QStringLiteral("CIDADE_CLIENTE")).left(10) + u' '
                                     + l.coluna(QStringLiteral("UF_CLIENTE")).left(2); }, kTexto)});
        break;
    }
    campos.push_back({315, 326, Forma::Brancos, Vazio()});
    campos.push_back({327, 334, Forma::ZerosAparado, Col(QStringLiteral("CEP_CLIENTE")), QStringLiteral("CEP_CLIENTE")});
    if (athena) {
        campos.push_back({335, 349, Forma::ZerosAparado, Col(QStringLiteral("CPF_CNPJ_AVALISTA")), QStringLiteral("CPF_CNPJ_AVALISTA")});
        campos.push_back({350, 351, Forma::Brancos, Vazio()});
        campos.push_back({352, 394, Forma::BrancosCortado, Col(QStringLiteral("SACADOR_AVALISTA_PREENCHIDO"), kTexto)});
    } else {
        campos.push_back({335, 394, Forma::BrancosCortado, Calc([](const LinhaRegistro& l) {
                              return ImprimeSacador(l) ? l.coluna(QStringLiteral("SACADOR_AVALISTA")) : QString(); }, kTexto)});
    }
    if (membro == Membro::Bradesco)
        campos.push_back({395, 400, Forma::ZerosAparado, Col(QStringLiteral("SEQUENCIAL_LINHA")), QStringLiteral("SEQUENCIAL_LINHA")});
    else
        campos.push_back({395, 400, Forma::Zeros, Sequencia()});
    return LayoutRegistro(QStringLiteral("1"), std::move(campos));
}

// The NF-e access key after position 400 when the account's layout is CNAB 444.
LayoutRegistro Detalhe444(const LayoutRegistro& detalhe)
{
    return LayoutRegistro(QStringLiteral("1 (CNAB 444)"), detalhe, {
        {401, 444, Forma::Zeros, Col(QStringLiteral("CHAVE_ACESSO_NFE")), QStringLiteral("CHAVE_ACESSO_NFE")},
    });
}

// Sifra's invoice record: the NF-e key of a title with an invoice, in files without it in the detail.
const LayoutRegistro& Registro4()
{
    static const LayoutRegistro registro(QStringLiteral("4"), {
        {1,   1,   Forma::Igual,   Fixo(QStringLiteral("4"))},
        {2,   45,  Forma::Brancos, Col(QStringLiteral("CHAVE_ACESSO_NFE")), QStringLiteral("CHAVE_ACESSO_NFE")},
        {46,  47,  Forma::Igual,   Fixo(QStringLiteral("01"))},
        {48,  49,  Forma::Igual,   Fixo(QStringLiteral("01"))},
        {50,  394, Forma::Brancos, Vazio()},
        {395, 400, Forma::Zeros,   Sequencia()},
    });
    return registro;
}

LayoutRegistro Trailer(Membro membro)
{
    return LayoutRegistro(QStringLiteral("9"), {
        {1,   1,   Forma::Igual,        Fixo(QStringLiteral("9"))},
        {2,   394, Forma::Brancos,      Vazio()},
        {395, 400, membro == Membro::Bradesco ? Forma::ZerosAparado : Forma::Zeros,
                   membro == Membro::Bradesco ? Col(QStringLiteral("TOTAL_LINHAS")) : Sequencia(), QStringLiteral("TOTAL_LINHAS")},
    });
}

struct Layout {
    QString banco;
    LayoutRegistro header, detalhe, detalhe444, trailer;
};

const Layout& LayoutDo(Membro membro)
{
    static const Layout bradesco{QStringLiteral("Bradesco"), Header(QStringLiteral("237BRADESCO")), Detalhe(Membro::Bradesco),
                                 Detalhe444(Detalhe(Membro::Bradesco)), Trailer(Membro::Bradesco)};
    static const Layout athena{QStringLiteral("Athena"), Header(QStringLiteral("000ATHENABANCO")), Detalhe(Membro::Athena),
                               Detalhe444(Detalhe(Membro::Athena)), Trailer(Membro::Athena)};
    static const Layout sifra{QStringLiteral("Bradesco"), Header(QStringLiteral("237BRADESCO")), Detalhe(Membro::Sifra),
                              Detalhe444(Detalhe(Membro::Sifra)), Trailer(Membro::Sifra)};
    switch (membro) {
    case Membro::Athena: return athena;
    case Membro::Sifra: return sifra;
    default: return bradesco;
    }
}

void Gera(const GeracaoRemessa& g, Membro membro)
{
    const Layout& layout = LayoutDo(membro);
    // The radio group only lets the writer run; the row's account layout decides the key.
    TestaLayout(g, layout.banco, {1, 2});
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, layout.header,
                 [&layout, membro](ArquivoBanco& arquivo, const LinhaRegistro& linha) {
                     const bool cnab444 = Inteiro(linha, QStringLiteral("LAYOUT_REMESSA")) == 2;
                     arquivo.grava(cnab444 ? layout.detalhe444 : layout.detalhe, linha);
                     if (membro == Membro::Sifra && !cnab444 && !linha.coluna(QStringLiteral("NOTA_SAIDA")).isEmpty())
                         arquivo.grava(Registro4(), linha);
                 },
                 layout.trailer, {400, 444});
}

} // namespace

void gera_remessa_cobranca_bradesco(const GeracaoRemessa& geracao) { Gera(geracao, Membro::Bradesco); }
void gera_remessa_cobranca_athena(const GeracaoRemessa& geracao) { Gera(geracao, Membro::Athena); }
void gera_remessa_cobranca_sifra_bradesco(const GeracaoRemessa& geracao) { Gera(geracao, Membro::Sifra); }

} // namespace tulva::cob::remessa
