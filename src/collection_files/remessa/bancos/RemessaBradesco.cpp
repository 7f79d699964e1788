// Bradesco (bank 237), CNAB 400, and its CNAB 444 variant (a detail whose account has layout 2
// carries the NF-e access key in 401-444). Bradesco's own tables are below; every other member
// of the layout is a row of differences over them:
//   - the guarantor's form (Bradesco with a guarantor, QI SCD, UY3, Finaxis, Bocom BBM, Athena):
//     the guarantor's tax number and name in 335-394, the records numbered by the writer, and a
//     record "7" with the guarantor's address after every detail (all but Bradesco with a
//     guarantor, which numbers by the query, and Athena);
//   - Sulinvest, Bradesco's factoring accounts, Vale Cred and Sifra - Opinião: CNAB 400 only,
//     numbered by the query;
//   - Sifra (Bradesco): the invoice number and a record "4" with the key after every invoiced title.
#include "collection_files/remessa/EscritorCnab400.h"

#include "platform/Dataset.h"
#include "platform/Field.h"
#include "platform/Query.h"

#include <cmath>
#include <optional>

namespace tulva::cob::remessa {

namespace {

const LayoutRegistro kHeader("0", {
    InicioHeaderCnab400(),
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

// Agency, account and digit, behind the wallet in the company's identification and in the key
// of the guarantor's address record.
QString Conta(const LinhaRegistro& l)
{
    return Preenche(l, QStringLiteral("PREFIXO_AGENCIA"), Forma::ZerosAparado, 5)
           + Preenche(l, QStringLiteral("CONTA_CORRENTE"), Forma::ZerosAparado, 7)
           + Preenche(l, QStringLiteral("DIGITO_CONTA_CORRENTE"), Forma::ZerosAparado, 1);
}

// Wallet, agency, account and digit: the company's identification at the bank.
QString Identificacao(const LinhaRegistro& l)
{
    return Preenche(l, QStringLiteral("CARTEIRA_IMPRESSAO"), Forma::ZerosAparado, 4) + Conta(l);
}

// The same account in the guarantor's address record, its wallet in three.
QString ChaveRegistro7(const LinhaRegistro& l)
{
    return Preenche(l, QStringLiteral("CARTEIRA_IMPRESSAO"), Forma::ZerosAparado, 3) + Conta(l);
}

// A fine is "2" and the percentage with two implied decimals; none is five zeros. A percentage
// of 100 or more has five digits and is refused, never cut.
QString Multa(const LinhaRegistro& l)
{
    if (Numero(l, QStringLiteral("PORCENTAGEM_MULTA_CHAR")) <= 0) return QStringLiteral("00000");
    return QStringLiteral("2") + Preenche(l, QStringLiteral("PORCENTAGEM_MULTA_CHAR"), Forma::ZerosAparado, 4);
}

// Bocom BBM computes the percentage from the fine's plain numbers; one of 100 or more has five
// digits, which the field refuses.
QString MultaBocom(const LinhaRegistro& l)
{
    if (Numero(l, QStringLiteral("VALOR_MULTA")) <= 0) return QStringLiteral("00000");
    const long long centesimos = Arredondado(Numero(l, QStringLiteral("PORCENTAGEM_MULTA")) * 100, l, QStringLiteral("PORCENTAGEM_MULTA"));
    return QStringLiteral("2") + QString::number(centesimos).rightJustified(4, u'0');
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

QString EspecieBocom(const LinhaRegistro& l)
{
    const QString especie = l.coluna(QStringLiteral("ESPECIE_BOLETO"));
    if (especie == u"RC") return QStringLiteral("05");
    if (especie == u"DS") return QStringLiteral("12");
    return EspecieBoleto(l);
}

QString Desconto(const LinhaRegistro& l)
{
    if (!DescontoLevaAbatimento(l)) return l.coluna(QStringLiteral("VALOR_DESCONTO"));
    return QString::number(DescontoMaisAbatimento(l));
}

QString Abatimento(const LinhaRegistro& l)
{
    return DescontoLevaAbatimento(l) ? QStringLiteral("0") : l.coluna(QStringLiteral("VALOR_ABATIMENTO"));
}

// Vale Cred sends a discounted-wallet title's net value, without discount or rebate. A net value
// below zero has no place in the field (it would go without its sign): the title is refused.
QString ValorLiquido(const LinhaRegistro& l)
{
    if (!DescontoLevaAbatimento(l)) return l.coluna(QStringLiteral("VALOR"));
    const long long liquido = Inteiro(l, QStringLiteral("VALOR")) - DescontoMaisAbatimento(l);
    if (liquido < 0)
        throw RemessaRecusada(QStringLiteral("O valor líquido (VALOR menos VALOR_DESCONTO e VALOR_ABATIMENTO) é negativo: %1 centavos, "
                                             "linha %2 da remessa (título %3).")
                                  .arg(liquido).arg(l.linhaDados).arg(l.titulo));
    return QString::number(liquido);
}


// A column written only when the account prints a guarantor (blanks otherwise).
Valor SeImprimeSacador(const QString& coluna)
{
    return Calc([coluna](const LinhaRegistro& l) { return ImprimeSacador(l) ? l.coluna(coluna) : QString(); }, kNome);
}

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
    {148, 149, Forma::Igual,          Calc(EspecieBoleto)},
    {150, 150, Forma::Igual,          Aceite()},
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
    {335, 394, Forma::BrancosCortado, SeImprimeSacador("SACADOR_AVALISTA"), "SACADOR_AVALISTA"},
    {395, 400, Forma::ZerosAparado,   Col("SEQUENCIAL_LINHA")},
});

const LayoutRegistro kTrailer("9", {
    {1,   1,   Forma::Igual,          Fixo("9")},
    {2,   394, Forma::Brancos,        Vazio()},
    {395, 400, Forma::ZerosAparado,   Col("TOTAL_LINHAS")},
});

// The guarantor's form, as UY3 writes it: the guarantor's tax number and name (the company's
// when the account prints none) in 335-394, and the records numbered by the writer, since a
// record "7" may follow every detail.
const LayoutRegistro kDetalheAvalista = kDetalhe.trocando({
    {335, 349, Forma::ZerosAparado,   Col("CPF_CNPJ_AVALISTA")},
    {350, 351, Forma::Brancos,        Vazio()},
    {352, 394, Forma::BrancosCortado, Col("SACADOR_AVALISTA_PREENCHIDO", kNome)},
    {395, 400, Forma::Zeros,          Sequencia()},
});

// The same with the payer's address whole in 275-314: Bradesco with a guarantor and its record
// "7", QI SCD, Finaxis.
const LayoutRegistro kDetalheRegistro7 = kDetalheAvalista.trocando({
    {275, 314, Forma::BrancosCortado, Col("ENDERECO_CLIENTE", kNome)},
});

// Bradesco with a guarantor but no record "7": numbered by the query.
const LayoutRegistro kDetalheSacador = kDetalheRegistro7.trocando({
    {395, 400, Forma::ZerosAparado,   Col("SEQUENCIAL_LINHA")},
});

// Bocom BBM: the bank's fields filled without trimming or cutting, Santander's code at 63-65,
// the fine from its plain numbers, the number zero-filled, the species RC and DS of its own.
const LayoutRegistro kDetalheBocom = kDetalheRegistro7.trocando({
    {21,  37,  Forma::Zeros,          Calc(Identificacao, Primeiros(17)), "identificação da empresa"},
    {38,  62,  Forma::Brancos,        Col("SEU_NUMERO", Primeiros(25) | kMaiusculas)},
    {63,  65,  Forma::Igual,          Fixo("033")},
    {66,  70,  Forma::Igual,          Calc(MultaBocom), "multa"},
    {71,  82,  Forma::ZerosAparado,   NossoNumero("NOSSO_NUMERO"), "NOSSO_NUMERO"},
    {95,  106, Forma::Brancos,        Vazio()},
    {107, 108, Forma::Igual,          Fixo("01")},
    {148, 149, Forma::Igual,          Calc(EspecieBocom)},
});

// UY3: the payer's address in Bradesco's three fields.
const LayoutRegistro& kDetalheUy3 = kDetalheAvalista;

// Athena sends the number of the Bradesco boleto and no company identification.
const LayoutRegistro kDetalheAthena = kDetalheRegistro7.trocando({
    {21,  37,  Forma::ZerosAparado,   Vazio(), "identificação da empresa"},
    {71,  82,  Forma::BrancosAparado, NossoNumero("NOSSO_NUMERO_BRADESCO"), "NOSSO_NUMERO_BRADESCO"},
});

// Sifra sends the number of the Bradesco boleto and numbers the records itself (its record "4"
// takes a number of its own).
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

// Sulinvest: both amounts read as numbers, and the payer's telephone where the guarantor goes.
const LayoutRegistro kDetalheSulinvest = kDetalheSacador.trocando({
    {180, 192, Forma::ZerosAparado,   Calc(DescontoLido), "VALOR_DESCONTO"},
    {193, 205, Forma::Zeros,          Vazio()},
    {206, 218, Forma::ZerosAparado,   Calc(AbatimentoLido), "VALOR_ABATIMENTO"},
    {335, 394, Forma::BrancosCortado, SeImprimeSacador("FONE_CLIENTE"), "FONE_CLIENTE"},
});

// Bradesco's factoring accounts: Sulinvest's, with the guarantor's name.
const LayoutRegistro kDetalheFactoring = kDetalheSulinvest.trocando({
    {335, 394, Forma::BrancosCortado, SeImprimeSacador("SACADOR_AVALISTA"), "SACADOR_AVALISTA"},
});

// Vale Cred: Bradesco's code at 63-65, never accepted, and a discounted-wallet title's net value
// with no discount, discount date or rebate.
const LayoutRegistro kDetalheValeCred = kDetalheSacador.trocando({
    {63,  65,  Forma::Igual,          Fixo("237")},
    {127, 139, Forma::ZerosAparado,   Calc(ValorLiquido), "VALOR"},
    {150, 150, Forma::Igual,          Fixo("N")},
    {174, 179, Forma::ZerosAparado,   Se(DescontoLevaAbatimento, Vazio(), Col("DATA_DESCONTO"))},
    {180, 192, Forma::ZerosAparado,   Se(DescontoLevaAbatimento, Vazio(), Col("VALOR_DESCONTO"))},
    {193, 205, Forma::Zeros,          Vazio()},
    {206, 218, Forma::ZerosAparado,   Se(DescontoLevaAbatimento, Vazio(), Col("VALOR_ABATIMENTO"))},
    {335, 394, Forma::BrancosCortado, SeImprimeSacador("SACADOR_AVALISTA"), "SACADOR_AVALISTA"},
});

// Sifra - Opinião: no identification, fine, print condition or acceptance; the payer's telephone
// where the others put the company's control number, the invoice number, the discount and the
// rebate always together, and the payer's city and state and the control number where the
// others put the guarantor.
const LayoutRegistro kDetalheSifraOpiniao = kDetalheSacador.trocando({
    {21,  37,  Forma::Zeros,          Vazio()},
    {38,  62,  Forma::BrancosCortado, Col("FONE_CLIENTE")},
    {66,  70,  Forma::Zeros,          Vazio()},
    {93,  93,  Forma::Igual,          Fixo("0")},
    {94,  94,  Forma::Brancos,        Vazio()},
    {95,  104, Forma::BrancosCortado, Col("NOTA_FISCAL", Primeiros(10))},
    {105, 108, Forma::Brancos,        Vazio()},
    {148, 149, Forma::Igual,          Fixo("01")},
    {150, 150, Forma::Igual,          Fixo("N")},
    {180, 192, Forma::ZerosAparado,   Calc([](const LinhaRegistro& l) { return QString::number(DescontoMaisAbatimento(l)); }), "desconto"},
    {193, 205, Forma::Zeros,          Vazio()},
    {206, 218, Forma::Zeros,          Vazio()},
    {335, 349, Forma::Brancos,        Col("CIDADE_CLIENTE", Primeiros(15) | kNome)},
    {350, 351, Forma::Brancos,        Col("UF_CLIENTE", Primeiros(2) | kNome)},
    {352, 376, Forma::BrancosCortado, Col("SEU_NUMERO", kMaiusculas)},
    {377, 394, Forma::Brancos,        Vazio()},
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

// The guarantor's address record: one address for the whole file, the first row's guarantor's
// (read once from Q_BradescoRegistro7), the account and the title's number as its detail wrote
// it. The address is filled field by field, so a postal code or a state of another length never
// shifts the record: a longer one is refused.
const LayoutRegistro kRegistro7("7", {
    {1,   1,   Forma::Igual,          Fixo("7")},
    {2,   46,  Forma::Brancos,        Col("Q_BradescoRegistro7.endereco")},
    {47,  54,  Forma::Zeros,          Col("Q_BradescoRegistro7.cep")},
    {55,  74,  Forma::Brancos,        Col("Q_BradescoRegistro7.cidade")},
    {75,  76,  Forma::Brancos,        Col("Q_BradescoRegistro7.uf")},
    {77,  366, Forma::Brancos,        Vazio()},
    {367, 382, Forma::Igual,          Calc(ChaveRegistro7), "conta"},
    {383, 394, Forma::BrancosAparado, NossoNumero("NOSSO_NUMERO"), "NOSSO_NUMERO"},
    {395, 400, Forma::Zeros,          Sequencia()},
});

// Bocom BBM's, with its detail's zero-filled number.
const LayoutRegistro kRegistro7Bocom = kRegistro7.trocando({
    {383, 394, Forma::ZerosAparado,   NossoNumero("NOSSO_NUMERO"), "NOSSO_NUMERO"},
});

const QString kCamposRegistro7[] = {QStringLiteral("endereco"), QStringLiteral("cep"), QStringLiteral("cidade"), QStringLiteral("uf")};

// The address of the first row's guarantor, offered to the records as Q_BradescoRegistro7.<field>
// (empty when no party has that tax number).
ValoresFixos EnderecoSacador(const GeracaoRemessa& g)
{
    platform::Dataset& dados = *g.qryRemessaCNAB400;
    platform::firstRow(dados);
    const QString cnpj = dados.eof() ? QString() : dados.field(QStringLiteral("CPF_CNPJ_AVALISTA")).asString();
    platform::Query& q = *g.Q_BradescoRegistro7;
    q.close();
    q.bind(QStringLiteral("CNPJ"), cnpj).open();
    ValoresFixos valores;
    for (const QString& campo : kCamposRegistro7)
        valores.insert(QStringLiteral("Q_BradescoRegistro7.") + campo, q.eof() ? QString() : q.field(campo).asString());
    return valores;
}

struct Membro {
    const char* destino;                       // the layout test's words after "para "
    const LayoutRegistro& header;
    const LayoutRegistro& detalhe;
    std::optional<LayoutRegistro> detalhe444;  // admits CNAB 444: the key after a detail of an account of layout 2
    const LayoutRegistro& trailer;
    bool registroNota = false;                 // a record "4" after an invoiced title of a CNAB 400 detail
    const LayoutRegistro* registro7 = nullptr; // the guarantor's address after every detail
    const char* destinoCnab240 = nullptr;      // index 0's words, when they are not destino
};

void Gera(const GeracaoRemessa& g, const Membro& membro)
{
    const QString destino = QString::fromUtf8(membro.destino);
    const QString destinoCnab240 = membro.destinoCnab240 ? QString::fromUtf8(membro.destinoCnab240) : destino;
    // Index 0 in the member's own words for it; then the radio group only lets the writer run,
    // and the row's account layout decides the key.
    if (membro.detalhe444) TestaLayout(g, destinoCnab240, destino, {1, 2});
    else TestaLayout(g, destinoCnab240, destino);
    const ValoresFixos endereco = membro.registro7 ? EnderecoSacador(g) : ValoresFixos();
    QString texto;
    for (const QString& campo : kCamposRegistro7) texto += endereco.value(QStringLiteral("Q_BradescoRegistro7.") + campo);
    const bool registro7 = membro.registro7 && !texto.trimmed().isEmpty();
    GravaCnab400(g.nome_arquivo, *g.qryRemessaCNAB400, membro.header,
                 [&membro, registro7](ArquivoBanco& arquivo, const LinhaRegistro& linha) {
                     const bool cnab444 = membro.detalhe444 && ContaCnab444(linha);
                     arquivo.grava(cnab444 ? *membro.detalhe444 : membro.detalhe, linha);
                     if (membro.registroNota && !cnab444 && !linha.coluna(QStringLiteral("NOTA_SAIDA")).isEmpty())
                         arquivo.grava(kNota, linha);
                     if (registro7) arquivo.grava(*membro.registro7, linha);
                 },
                 membro.trailer, {400, 444}, endereco);
}

// The header of a member with its company code and bank text.
LayoutRegistro Header(const Campo& codigoEmpresa, const char* banco)
{
    return kHeader.trocando({codigoEmpresa, {77, 94, Forma::Brancos, Fixo(QString::fromLatin1(banco))}});
}

const Campo kIdentificacaoCobranca{27, 46, Forma::BrancosCortado, Col("IDENTIFICACAO_EMPRESA_COBRANCA")};

} // namespace

void gera_remessa_cobranca_bradesco(const GeracaoRemessa& g)
{
    static const Membro bradesco{"o Banco Bradesco", kHeader, kDetalhe, Detalhe444(kDetalhe), kTrailer};
    Gera(g, bradesco);
}

void gera_remessa_cobranca_bradesco_sacador(const GeracaoRemessa& g)
{
    static const Membro sacador{"o Banco Bradesco", kHeader, kDetalheSacador, Detalhe444(kDetalheSacador), kTrailer};
    Gera(g, sacador);
}

void gera_remessa_cobranca_bradesco_sacador_registro7(const GeracaoRemessa& g)
{
    static const Membro registro7{"o Banco Bradesco", kHeader, kDetalheRegistro7, Detalhe444(kDetalheRegistro7), kTrailerMembro,
                                  false, &kRegistro7};
    Gera(g, registro7);
}

void gera_remessa_cobranca_qi_quata(const GeracaoRemessa& g)
{
    static const LayoutRegistro header = Header(kIdentificacaoCobranca, "329QI SCD");
    static const Membro qi{"o Banco QI SCD", header, kDetalheRegistro7, Detalhe444(kDetalheRegistro7), kTrailerMembro, false, &kRegistro7};
    Gera(g, qi);
}

void gera_remessa_cobranca_uy3(const GeracaoRemessa& g)
{
    static const LayoutRegistro header = kHeader.trocando({{77, 94, Forma::Brancos, Fixo("457UY3")}});
    static const Membro uy3{"o Banco UY3", header, kDetalheUy3, Detalhe444(kDetalheUy3), kTrailerMembro, false, &kRegistro7};
    Gera(g, uy3);
}

void gera_remessa_cobranca_finaxis(const GeracaoRemessa& g)
{
    static const LayoutRegistro header = kHeader.trocando({{77, 94, Forma::Brancos, Fixo("094FINAXIS")}});
    static const Membro finaxis{"o Banco Finaxis", header, kDetalheRegistro7, Detalhe444(kDetalheRegistro7), kTrailerMembro, false,
                                &kRegistro7};
    Gera(g, finaxis);
}

void gera_remessa_cobranca_bocombbm(const GeracaoRemessa& g)
{
    // Santander's code and name, not Bocom BBM's, and the fields filled without trimming or cutting.
    static const LayoutRegistro header = kHeader.trocando({
        {27,  46,  Forma::Zeros,          Col("IDENTIFICACAO_EMPRESA_COBRANCA", Primeiros(20))},
        {47,  76,  Forma::Brancos,        Col("NOME_EMPRESA", Primeiros(30) | kNome)},
        {77,  94,  Forma::Brancos,        Fixo("033SANTANDER")},
        {95,  100, Forma::Zeros,          Col("DATA_REMESSA")},
    });
    static const Membro bocom{"o Banco Bocom BBM", header, kDetalheBocom, Detalhe444(kDetalheBocom), kTrailerMembro, false,
                              &kRegistro7Bocom};
    Gera(g, bocom);
}

void gera_remessa_cobranca_sulinvest(const GeracaoRemessa& g)
{
    static const Membro sulinvest{"o Banco Bradesco", kHeader, kDetalheSulinvest, std::nullopt, kTrailer};
    Gera(g, sulinvest);
}

void gera_remessa_cobranca_bradesco_factoring(const GeracaoRemessa& g)
{
    static const Membro factoring{"o Banco Bradesco", kHeader, kDetalheFactoring, std::nullopt, kTrailer};
    Gera(g, factoring);
}

void gera_remessa_cobranca_vale_cred(const GeracaoRemessa& g)
{
    // The firm's two sentences differ by a capital.
    static const Membro valeCred{"a Factoring Vale Cred", kHeader, kDetalheValeCred, std::nullopt, kTrailer, false, nullptr,
                                 "a factoring Vale Cred"};
    Gera(g, valeCred);
}

void gera_remessa_cobranca_sifra_opiniao(const GeracaoRemessa& g)
{
    static const Membro sifra{"o Banco Sifra - Opiniao", kHeader, kDetalheSifraOpiniao, std::nullopt, kTrailer};
    Gera(g, sifra);
}

void gera_remessa_cobranca_athena(const GeracaoRemessa& g)
{
    static const LayoutRegistro header = kHeader.trocando({{77, 94, Forma::Brancos, Fixo("000ATHENABANCO")}});
    static const Membro athena{"o Banco Athena", header, kDetalheAthena, Detalhe444(kDetalheAthena), kTrailerMembro};
    Gera(g, athena);
}

void gera_remessa_cobranca_sifra_bradesco(const GeracaoRemessa& g)
{
    static const Membro sifra{"o Banco Bradesco", kHeader, kDetalheSifra, Detalhe444(kDetalheSifra), kTrailerMembro, true};
    Gera(g, sifra);
}

} // namespace tulva::cob::remessa
