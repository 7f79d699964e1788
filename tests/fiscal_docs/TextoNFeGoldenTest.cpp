// The NF-e texts of six golden notes (seed nfe_tx2) against golden/tx2/, each read back by its
// field names and compared with what the seed's rows give (the values worked out here, not
// taken from the text), and checked against the published layout: every field's tag is the
// layout's and every value one its type accepts, and the text assembled into the layout's XML
// (test::MontaXmlTx2) is one the published schema validates, required elements included.
// TULVA_UPDATE_GOLDEN=1 rewrites the files.
#include "fiscal_docs/text/TextoNFe.h"

#include "frame/Sessao.h"
#include "support/LeiauteXsd.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"
#include "support/XmlTx2.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs;
using namespace tulva::fiscal_docs::text;

namespace {

// The value of the first field line of that name in the lines (case ignored); Null when none.
QString Campo(const QStringList& linhas, const char* nome)
{
    for (const QString& l : linhas)
        if (l.section(u'=', 0, 0).compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return l.section(u'=', 1);
    return {};
}
bool Tem(const QStringList& linhas, const char* nome) { return !Campo(linhas, nome).isNull(); }

// The lines of every occurrence of a group ("INCLUIRPARTE=" + grupo, "INCLUIRITEM" or
// "INCLUIRCOBRANCA"), its nested groups included.
std::vector<QStringList> Grupos(const QStringList& linhas, const QString& abre, const QString& fecha)
{
    std::vector<QStringList> grupos;
    for (qsizetype i = linhas.indexOf(abre); i >= 0; i = linhas.indexOf(abre, i + 1)) {
        const qsizetype fim = linhas.indexOf(fecha, i);
        grupos.push_back(linhas.mid(i + 1, fim - i - 1));
    }
    return grupos;
}
std::vector<QStringList> Partes(const QStringList& l, const char* grupo)
{
    return Grupos(l, QStringLiteral("INCLUIRPARTE=") + QLatin1String(grupo), QStringLiteral("SALVARPARTE=") + QLatin1String(grupo));
}
std::vector<QStringList> Itens(const QStringList& l) { return Grupos(l, QStringLiteral("INCLUIRITEM"), QStringLiteral("SALVARITEM")); }
std::vector<QStringList> Cobrancas(const QStringList& l)
{
    return Grupos(l, QStringLiteral("INCLUIRCOBRANCA"), QStringLiteral("SALVARCOBRANCA"));
}
QString Dec(double v, int casas = 2) { return QString::number(v, 'f', casas); }

// The seed's keys, made of their parts as the seed writes them.
QString Chave(const char* uf, const char* aamm, const char* cnpj, const char* modelo, int numero)
{
    return test::ChaveAcesso(QString::fromLatin1(uf), QString::fromLatin1(aamm), QString::fromLatin1(cnpj),
                             QString::fromLatin1(modelo), QStringLiteral("1"), QString::number(numero),
                             QStringLiteral("1"), QString::number(numero));
}
QString Chave911(int numero) { return Chave("41", "2612", "78393592000146", "55", numero); }
// The entry notes 181-184 of supplier 99.888.777/0001-00, the returned note 190 of the customer.
QString ChaveFornecedor(int numero) { return Chave("41", "2611", "99888777000100", "55", numero); }
QString ChaveFornecedorCliente() { return Chave("41", "2611", "55666777000181", "55", 990); }

// What the writer writes on purpose that the layout has under another name: the retained FCP-ST
// total, named vFCPSRRet_W06B by the text (the emission server's name for it), the layout's
// vFCPSTRet. Read as that, the assembled XML holds the total the layout requires.
test::OpcoesXmlTx2 OpcoesNFe()
{
    test::OpcoesXmlTx2 o;
    o.nomes.insert(QStringLiteral("vfcpsrret"), QStringLiteral("vFCPSTRet"));
    return o;
}

// The sum of a field over the text's items, each value read from the item's line.
double SomaItens(const QStringList& linhas, const char* nome)
{
    double soma = 0;
    for (const QStringList& item : Grupos(linhas, QStringLiteral("INCLUIRITEM"), QStringLiteral("SALVARITEM")))
        soma += Campo(item, nome).toDouble();
    return soma;
}

void ComparaComGolden(const QStringList& linhas, const QString& nome)
{
    const QString pasta = QStringLiteral(TULVA_TX2_GOLDEN_DIR "/");
    QFile golden(pasta + nome);
    const QString texto = linhas.join(u'\n') + u'\n';
    if (qEnvironmentVariableIsSet("TULVA_UPDATE_GOLDEN")) {
        QDir().mkpath(pasta);
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly | QIODevice::Truncate));
        golden.write(texto.toUtf8());
        return;
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << nome.toStdString();
    const QStringList esperadas = QString::fromUtf8(golden.readAll()).split(u'\n');
    for (qsizetype i = 0; i < std::max(linhas.size(), esperadas.size() - 1); ++i)
        EXPECT_EQ(linhas.value(i).toStdString(), esperadas.value(i).toStdString()) << nome.toStdString() << ", line " << i + 1;
}

class TextoNFeGolden : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        banco = test::TestDatabase::instance().connect().release();
        frame::PreparaSessao(*banco, 1);
        banco->begin();
        test::Semeia(*banco, "nfe_tx2");
        const TextoNFe texto(*banco, {101, 102, 103, 104, 105, 106}, ContextoNFe{});
        for (qint64 id : {101, 102, 103, 104, 105, 106}) {
            console::TNFe n;
            n.id_nota = id;
            texto.gerarTX2NFe(n);
            textos[id] = n.NFe;
        }
    }
    static void TearDownTestSuite()
    {
        banco->rollback();
        delete banco;
    }
    static platform::Connection* banco;
    static std::map<qint64, QStringList> textos;
};
platform::Connection* TextoNFeGolden::banco = nullptr;
std::map<qint64, QStringList> TextoNFeGolden::textos;

} // namespace

TEST_F(TextoNFeGolden, TheTextsAreTheGoldenFilesAndThePublishedLayoutsFieldsAndTypes)
{
    const std::map<qint64, QString> nomes{{101, "venda_st_fcp_caixa.tx2"},  {102, "simples_101_300_900.tx2"},
                                          {103, "devolucao_referencias.tx2"}, {104, "entrada_di_adicoes.tx2"},
                                          {105, "exportacao_indireta.tx2"},   {106, "empresa_3x.tx2"}};
    const test::LeiauteXsd v400 = test::LeiauteXsd::Carrega(QStringLiteral("nfe-PL_009_V4/leiauteNFe_v4.00.xsd"));
    const test::LeiauteXsd v310 = test::LeiauteXsd::Carrega(QStringLiteral("nfe-PL_009_V4/leiauteNFe_v3.10.xsd"));
    // Not the layout's names: the server's printer instruction and the retained FCP-ST alias.
    const QSet<QString> semTag{QStringLiteral("impressora"), QStringLiteral("vfcpsrret_w06b")};
    // Written in the text's own form: a foreign recipient's blank CNPJ (no element in the XML).
    const QSet<QString> proprios{QStringLiteral("cnpj_e02=")};
    for (const auto& [id, nome] : nomes) {
        SCOPED_TRACE(nome.toStdString());
        ComparaComGolden(textos.at(id), nome);
        const QStringList faltas = test::ConfereTx2(id == 106 ? v310 : v400, textos.at(id), semTag, proprios);
        EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
    }
}

// Each golden text assembled into the layout's XML: the published schema (4.00, 3.10 for company
// 913) validates it, every required element there, each element's value of its type, but for
// what the writer puts there on purpose for the emission server, listed here once with its reason.
TEST_F(TextoNFeGolden, EachTextAssembledIntoTheLayoutsXmlIsValidButForWhatThePartPrescribes)
{
    // 3.x writes a CST 60 item with the destination's ST (vBCSTDest, vICMSSTDest at 0.00), which only
    // ICMSST holds; 3.10's ICMSST takes CST 41 alone (4.00 takes 60 too): the value is refused.
    const std::vector<test::DesvioTx2> desvios{
        {QStringLiteral("CST': [facet 'enumeration'] The value '60' is not an element of the set {'41'}"),
         QStringLiteral("CST 60 with the destination's ST in 3.x: ICMSST, whose 3.10 CST is 41 alone")},
    };
    QList<int> usados;
    for (qint64 id : {101, 102, 103, 104, 105, 106}) {
        SCOPED_TRACE(id);
        const QString xsd = id == 106 ? QStringLiteral("nfe-PL_009_V4/nfe_v3.10.xsd") : QStringLiteral("nfe-PL_009_V4/nfe_v4.00.xsd");
        const QStringList erros = test::ErrosXmlTx2(textos.at(id), test::FamiliaNFe(), xsd, desvios, OpcoesNFe(), &usados);
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    }
    EXPECT_EQ(usados, QList<int>{0});
}

// The dates and times carry the emitter's state's UTC offset (the layout's TDateTimeUTC): "-03:00"
// of a state without one, the state's own where it has one (Amazonas, -04:00), the contingency's too.
TEST_F(TextoNFeGolden, TheDatesCarryTheUtcOffsetOfTheEmittersState)
{
    EXPECT_EQ(Campo(textos.at(101), "dhEmi_B09"), "2026-12-01T08:00:00-03:00");
    EXPECT_EQ(Campo(textos.at(101), "dhSaiEnt_B10"), "2026-12-01T09:00:00-03:00");
    EXPECT_EQ(Campo(textos.at(106), "dhEmi_B09"), "2026-12-06T10:00:00-03:00");
    banco->execute(QStringLiteral("SAVEPOINT fuso"));
    banco->execute(QStringLiteral("INSERT INTO tulva_mat.estado (uf, nome, fuso) VALUES ('AM', 'AMAZONAS', '-04:00')"));
    banco->execute(QStringLiteral("UPDATE tulva_fis.empresa SET uf = 'AM' WHERE codigo_empresa = 912"));
    banco->execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET forma_emissao = 9, data_contingencia = TIMESTAMP "
                                  "'2026-12-02 09:30:00', justificativa_contingencia = 'SEFAZ FORA DO AR HA DUAS HORAS'"
                                  " WHERE id_nota_fiscal = 102"));
    const TextoNFe texto(*banco, {102}, ContextoNFe{});
    console::TNFe n;
    n.id_nota = 102;
    texto.gerarTX2NFe(n);
    banco->execute(QStringLiteral("ROLLBACK TO SAVEPOINT fuso"));
    EXPECT_EQ(Campo(n.NFe, "dhEmi_B09"), "2026-12-02T10:00:00-04:00");
    EXPECT_EQ(Campo(n.NFe, "dhCont_B28"), "2026-12-02T09:30:00-04:00");
    EXPECT_FALSE(Tem(n.NFe, "dhSaiEnt_B10")); // 102 has no exit date
}

// Every note's totals are its items' sums, as the seed's rows say (each total read back against
// the sum of its items' lines), and the note's value is the products' with the ST, FCP-ST, IPI and
// import tax over them. The relieved ICMS total goes even at 0.00.
TEST_F(TextoNFeGolden, EachNotesTotalsAreItsItemsSums)
{
    const struct {
        const char* total;
        const char* item;
    } somas[] = {{"vProd_W07", "vProd_I11"}, {"vBC_W03", "vBC_N15"},     {"vICMS_W04", "vICMS_N17"},
                 {"vFCP_W04H", "vFCP_N17c"}, {"vST_W06", "vICMSST_N23"}, {"vFCPST_W06A", "vFCPST_N23d"},
                 {"vIPI_W12", "vIPI_O14"},   {"vPIS_W13", "vPIS_Q09"},   {"vCOFINS_W14", "vCOFINS_S11"},
                 {"vII_W11", "vII_P04"},     {"vTotTrib_W16a", "vTotTrib_M02"}, {"vICMSDeson_W04a", "vICMSDeson_N28a"}};
    for (qint64 id : {101, 102, 103, 104, 105, 106}) {
        SCOPED_TRACE(id);
        const QStringList& t = textos.at(id);
        ASSERT_FALSE(Itens(t).empty());
        for (const auto& s : somas) {
            if (!Tem(t, s.total)) continue; // a total 3.10 has not
            EXPECT_EQ(Dec(Campo(t, s.total).toDouble()), Dec(SomaItens(t, s.item))) << s.total;
        }
        const double nota = Campo(t, "vProd_W07").toDouble() + Campo(t, "vST_W06").toDouble()
                            + Campo(t, "vFCPST_W06A").toDouble() + Campo(t, "vIPI_W12").toDouble()
                            + Campo(t, "vII_W11").toDouble() - Campo(t, "vDesc_W10").toDouble();
        EXPECT_EQ(Campo(t, "vNF_W16"), Dec(nota));
        EXPECT_TRUE(Tem(t, "vICMSDeson_W04a"));
    }
    EXPECT_EQ(Campo(textos.at(101), "vICMSDeson_W04a"), Dec(6.00));
    EXPECT_EQ(Campo(textos.at(102), "vICMSDeson_W04a"), "0.00"); // no relief: the required total at zero
    EXPECT_EQ(Campo(textos.at(106), "vICMSDeson_W04a"), "0.00");
}

// The recipients' addresses, as the seed's rows hold them: the customer of 101, 103 and 106 (in
// another state than 913's), the person of 102, and the foreign parties of 104 and 105 (the
// exterior's municipality code and name, the country).
TEST_F(TextoNFeGolden, EveryRecipientHasItsAddress)
{
    const struct {
        qint64 nota;
        const char *xLgr, *nro, *xBairro, *cMun, *xMun, *uf, *cep, *cPais, *xPais;
    } enderecos[] = {
        {101, "AV CLIENTE", "500", "BATEL", "4106902", "CURITIBA", "PR", "80420000", "1058", "BRASIL"},
        {102, "RUA DAS ARAUCARIAS", "45", "CENTRO", "4106902", "CURITIBA", "PR", "80010000", "1058", "BRASIL"},
        {103, "AV CLIENTE", "500", "BATEL", "4106902", "CURITIBA", "PR", "80420000", "1058", "BRASIL"},
        {104, "AV CORRIENTES", "1234", "SAN NICOLAS", "9999999", "EXTERIOR", "EX", nullptr, "0639", "ARGENTINA"},
        {105, "FIFTH AVENUE", "100", "MANHATTAN", "9999999", "EXTERIOR", "EX", nullptr, "2496", "ESTADOS UNIDOS"},
        {106, "AV CLIENTE", "500", "BATEL", "4106902", "CURITIBA", "PR", "80420000", "1058", "BRASIL"},
    };
    for (const auto& e : enderecos) {
        SCOPED_TRACE(e.nota);
        const QStringList& t = textos.at(e.nota);
        EXPECT_EQ(Campo(t, "xLgr_E06"), e.xLgr);
        EXPECT_EQ(Campo(t, "nro_E07"), e.nro);
        EXPECT_EQ(Campo(t, "xBairro_E09"), e.xBairro);
        EXPECT_EQ(Campo(t, "cMun_E10"), e.cMun);
        EXPECT_EQ(Campo(t, "xMun_E11"), e.xMun);
        EXPECT_EQ(Campo(t, "UF_E12"), e.uf);
        EXPECT_EQ(Campo(t, "CEP_E13"), e.cep ? QString::fromLatin1(e.cep) : QString());
        EXPECT_EQ(Campo(t, "cPais_E14"), e.cPais);
        EXPECT_EQ(Campo(t, "xPais_E15"), e.xPais);
    }
    EXPECT_EQ(Campo(textos.at(106), "idDest_B11a"), "2"); // SP to PR
}

// The access keys: each note's key is made of its parts with its check digit, its numeric code
// the note's password, its check digit the text's cDV.
TEST_F(TextoNFeGolden, EachKeyIsMadeOfItsPartsAndItsCodeIsTheNotesPassword)
{
    const std::map<qint64, QString> chaves{{101, Chave911(101)},
                                           {102, Chave("41", "2612", "11222333000181", "55", 102)},
                                           {103, Chave911(103)},
                                           {104, Chave911(104)},
                                           {105, Chave911(105)},
                                           {106, Chave("35", "2612", "33444555000181", "55", 106)}};
    for (const auto& [id, chave] : chaves) {
        SCOPED_TRACE(id);
        const QStringList& t = textos.at(id);
        EXPECT_EQ(Campo(t, "Id_A03"), QStringLiteral("NFe") + chave);
        EXPECT_EQ(Campo(t, "cUF_B02"), chave.left(2));
        EXPECT_EQ(Campo(t, "cNF_B03"), chave.mid(35, 8));
        EXPECT_EQ(Campo(t, "cNF_B03"), QStringLiteral("%1").arg(id, 8, 10, QChar(u'0')));
        EXPECT_EQ(Campo(t, "cDV_B23"), chave.right(1));
        EXPECT_EQ(Campo(t, "nNF_B08"), QString::number(id));
        EXPECT_EQ(chave.mid(6, 14), Campo(t, "CNPJ_C02"));
    }
}

TEST_F(TextoNFeGolden, ASaleWithStFcpABoxProductInstalmentsReadersAndTransport)
{
    const QStringList& t = textos.at(101);
    // Totals: the FCP out of the ICMS and the FCP-ST out of the ST (seed: 54.00 - 2.00, 11.00 - 1.00).
    EXPECT_EQ(Campo(t, "vICMS_W04"), Dec(54.00 - 2.00));
    EXPECT_EQ(Campo(t, "vST_W06"), Dec(11.00 - 1.00));
    EXPECT_EQ(Campo(t, "vFCP_W04H"), Dec(2.00));
    EXPECT_EQ(Campo(t, "vNF_W16"), Dec(1210.00 + 10.00 + 1.00 + 5.00));
    EXPECT_EQ(Campo(t, "email_E19"), "compras@cliente.example");
    EXPECT_EQ(Campo(t, "infCpl_Z03"), "PEDIDO 77 ENTREGA NO PERIODO DA MANHA");
    EXPECT_EQ(Campo(t, "indFinal_B25a"), "0");
    EXPECT_EQ(Campo(t, "IE_E17"), "1234567890");
    EXPECT_EQ(Campo(t, "placa_X19"), "ABC1D23");
    EXPECT_EQ(Campo(t, "placa_X23"), "BBB2C22"); // the romaneio's second trailer, cleaned
    EXPECT_EQ(Campo(t, "UF_X24"), "PR");
    EXPECT_EQ(Campo(t, "CNPJ_X04"), "44555666000181");
    // Billing: the invoice, then the positive instalments numbered from 001, adding up to the note.
    const auto cobrancas = Cobrancas(t);
    ASSERT_EQ(cobrancas.size(), 4u);
    EXPECT_EQ(Campo(cobrancas[0], "vDesc_Y05"), "0.00");
    const double parcelas[] = {426.00, 400.00, 400.00};
    double soma = 0;
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Campo(cobrancas[k + 1], "nDup_Y08"), QStringLiteral("%1").arg(k + 1, 3, 10, QChar(u'0')));
        EXPECT_EQ(Campo(cobrancas[k + 1], "vDup_Y10"), Dec(parcelas[k]));
        soma += Campo(cobrancas[k + 1], "vDup_Y10").toDouble();
    }
    EXPECT_EQ(Dec(soma), Campo(t, "vNF_W16"));
    const auto leitores = Partes(t, "AUTXML");
    ASSERT_EQ(leitores.size(), 2u);
    EXPECT_EQ(Campo(leitores[0], "CNPJ_GA02"), "99888777000100");
    EXPECT_EQ(Campo(leitores[1], "CPF_GA03"), "98765432100");

    const auto itens = Itens(t);
    ASSERT_EQ(itens.size(), 6u);
    EXPECT_EQ(Campo(itens[0], "CST_N12"), "00");
    EXPECT_EQ(Campo(itens[0], "xPED_I60"), "PC-9");
    EXPECT_FALSE(Tem(itens[0], "vICMSST_N23"));
    // CST 10: ST and FCP, the ST rate and value without the FCP-ST's (19 - 1, 11.00 - 1.00).
    EXPECT_EQ(Campo(itens[1], "CST_N12"), "10");
    EXPECT_EQ(Campo(itens[1], "pICMSST_N22"), Dec(19.0 - 1.0, 4));
    EXPECT_EQ(Campo(itens[1], "vICMSST_N23"), Dec(11.00 - 1.00));
    EXPECT_EQ(Campo(itens[1], "pMVAST_N19"), Dec(40, 4));
    EXPECT_EQ(Campo(itens[1], "vFCP_N17c"), Dec(2.00));
    EXPECT_EQ(Campo(itens[1], "vBCFCP_N17a"), Dec(100.00));
    EXPECT_EQ(Campo(itens[1], "vFCPST_N23d"), Dec(1.00));
    EXPECT_EQ(Campo(itens[1], "vIPI_O14"), Dec(5.00));
    EXPECT_EQ(Campo(itens[1], "cEAN_I03"), "SEM GTIN");
    // The box product: 24 units of 12 a box go as 2 boxes at twelve times the unit value, under
    // the box's EAN (a valid GS1 code).
    EXPECT_EQ(Campo(itens[2], "uCom_I09"), "CX");
    EXPECT_EQ(Campo(itens[2], "qCom_I10"), Dec(24.0 / 12, 4));
    EXPECT_EQ(Campo(itens[2], "vUnCom_I10a"), Dec(6.6666666667 * 12, 10));
    EXPECT_EQ(Campo(itens[2], "cEAN_I03"), "17891000315504");
    EXPECT_EQ(Campo(itens[2], "uTrib_I13"), "UN");
    EXPECT_EQ(Campo(itens[2], "qTrib_I14"), Dec(24, 4));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Campo(itens[k], "CST_Q06"), "01");
    // CST 60: the retained ST and the destination's (the item's ST, none: "0.00"), the consumer's
    // rate; the fuel's product with the recipient's state; the destination's ICMS shares.
    EXPECT_EQ(Campo(itens[3], "vBCSTRet_N26"), Dec(500.00));
    EXPECT_EQ(Campo(itens[3], "vICMSSTRet_N27"), Dec(60.00));
    EXPECT_EQ(Campo(itens[3], "vBCSTDest_N31"), "0.00");
    EXPECT_EQ(Campo(itens[3], "pST_N26a"), Dec(17, 4));
    EXPECT_FALSE(Tem(itens[3], "modBC_N13"));
    EXPECT_EQ(Campo(itens[3], "cProdANP_LA02"), "820101034");
    EXPECT_EQ(Campo(itens[3], "UFCons_LA06"), "PR");
    EXPECT_EQ(Campo(itens[3], "vICMSUFDest_NA15"), Dec(36.00));
    EXPECT_EQ(Campo(itens[3], "vBCFCPUFDest_NA04"), Dec(600.00));
    EXPECT_FALSE(Tem(itens[3], "vPIS_Q09")); // PIS CST 04: no base, rate or value
    // 051 deferred: the operation's ICMS, the percentage and the deferred part (12.00 - 4.00); its
    // PIS and COFINS by rate on the item (1.65% and 7.6% of 100.00).
    EXPECT_EQ(Campo(itens[4], "vICMSOp_N16a"), Dec(12.00));
    EXPECT_EQ(Campo(itens[4], "vICMSDif_N16c"), Dec(12.00 - 4.00));
    EXPECT_EQ(Campo(itens[4], "vBC_Q07"), Dec(100.00));
    EXPECT_EQ(Campo(itens[4], "pPIS_Q08"), Dec(1.65, 4));
    EXPECT_EQ(Campo(itens[4], "vPIS_Q09"), Dec(1.65));
    EXPECT_EQ(Campo(itens[4], "vBC_S07"), Dec(100.00));
    EXPECT_EQ(Campo(itens[4], "pCOFINS_S08"), Dec(7.6, 4));
    EXPECT_EQ(Campo(itens[4], "vCOFINS_S11"), Dec(7.60));
    // 040 relieved: the relief and its motive.
    EXPECT_EQ(Campo(itens[5], "vICMSDeson_N28a"), Dec(6.00));
    EXPECT_EQ(Campo(itens[5], "motDesICMS_N28"), "9");
    EXPECT_FALSE(Tem(itens[5], "vBC_N15"));
}

TEST_F(TextoNFeGolden, ASimplesCompanysCodesAndItsCredit)
{
    const auto itens = Itens(textos.at(102));
    ASSERT_EQ(itens.size(), 3u);
    const char* codigos[] = {"101", "300", "900"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Campo(itens[k], "CSOSN_N12a"), codigos[k]);
        EXPECT_EQ(Campo(itens[k], "orig_N11"), "0");
        EXPECT_FALSE(Tem(itens[k], "CST_N12"));
    }
    EXPECT_EQ(Campo(itens[0], "pCredSN_N29"), Dec(1.25, 4));
    EXPECT_EQ(Campo(itens[0], "vCredICMSSN_N30"), Dec(0.25));
    EXPECT_FALSE(Tem(itens[1], "vBC_N15"));
    EXPECT_EQ(Campo(itens[2], "vBC_N15"), Dec(10.00));
    EXPECT_FALSE(Tem(itens[2], "pCredSN_N29")); // a credit of 0 is none
    // PIS and COFINS of CST 49 (other operations): base, rate and value, all 0.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Campo(itens[k], "CST_Q06"), "49");
        EXPECT_EQ(Campo(itens[k], "vBC_Q07"), "0.00");
        EXPECT_EQ(Campo(itens[k], "pPIS_Q08"), "0.0000");
        EXPECT_EQ(Campo(itens[k], "vPIS_Q09"), "0.00");
        EXPECT_EQ(Campo(itens[k], "CST_S06"), "49");
        EXPECT_EQ(Campo(itens[k], "vCOFINS_S11"), "0.00");
    }
    // A Simples company sends its ICMS base only for a note holding an item of code 900.
    EXPECT_EQ(Campo(textos.at(102), "vBC_W03"), Dec(10.00));
}

TEST_F(TextoNFeGolden, AReturnReferencesByKeyPaperProducerAndCoupons)
{
    const auto refs = Partes(textos.at(103), "Nref");
    ASSERT_EQ(refs.size(), 6u);
    EXPECT_EQ(refs[0], QStringList{"refnfe_ba02=" + ChaveFornecedorCliente()});
    // The paper note: the recipient's state and document, its month, model 01, a series of
    // letters as 0.
    EXPECT_EQ(refs[1], (QStringList{"cuf_ba04=41", "aamm_ba05=2610", "cnpj_ba06=55666777000181", "mod_ba07=01",
                                    "serie_ba08=0", "nnf_ba09=77"}));
    // The company's own producer entry of species NFP.
    EXPECT_EQ(refs[2], (QStringList{"cuf_ba11=41", "aamm_ba12=2609", "cnpj_ba13=55666777000181", "ie_ba15=1234567890",
                                    "mod_ba16=04", "serie_ba17=3", "nnf_ba18=55"}));
    EXPECT_EQ(refs[3], (QStringList{"mod_ba21=2D", "necf_ba22=3", "ncoo_ba23=4567"}));
    // The NFC-e given back: model 65 of the company, number 51.
    EXPECT_EQ(refs[4], QStringList{"refnfe_ba02=" + Chave("41", "2612", "78393592000146", "65", 51)});
    // The producer note of a rural property in MT: the producer's CPF, the registration digits.
    EXPECT_EQ(refs[5], (QStringList{"cuf_ba11=51", "aamm_ba12=2608", "cpf_ba14=12345678909", "ie_ba15=131234567",
                                    "mod_ba16=04", "serie_ba17=1", "nnf_ba18=881"}));
    // What it gives back: 5 kg of the picanha at 20.00, CST 00 at 18%, PIS and COFINS by rate.
    const auto itens = Itens(textos.at(103));
    ASSERT_EQ(itens.size(), 1u);
    EXPECT_EQ(Campo(itens[0], "CFOP_I08"), "5202");
    EXPECT_EQ(Campo(itens[0], "qCom_I10"), Dec(5, 4));
    EXPECT_EQ(Campo(itens[0], "vProd_I11"), Dec(5 * 20.00));
    EXPECT_EQ(Campo(itens[0], "vICMS_N17"), Dec(100.00 * 0.18));
    EXPECT_EQ(Campo(itens[0], "vPIS_Q09"), Dec(1.65));
    EXPECT_EQ(Campo(itens[0], "vCOFINS_S11"), Dec(7.60));
    EXPECT_EQ(Campo(textos.at(103), "finNFe_B25"), "4");
    EXPECT_EQ(Campo(textos.at(103), "vNF_W16"), Dec(100.00));
}

TEST_F(TextoNFeGolden, AnEntryNotesDeclarationHoldsItsTwoAdditions)
{
    const auto itens = Itens(textos.at(104));
    ASSERT_EQ(itens.size(), 1u);
    EXPECT_EQ(Campo(itens[0], "vII_P04"), Dec(100.00));
    const auto di = Partes(itens[0], "DI");
    ASSERT_EQ(di.size(), 1u);
    EXPECT_EQ(Campo(di[0], "nDI_I19"), "2612345678");
    // By sea: the AFRMM; on order of a third party (2): its document and state.
    EXPECT_EQ(Campo(di[0], "vAFRMM_I23b"), Dec(250.00));
    EXPECT_EQ(Campo(di[0], "CNPJ_I23d"), "66777888000181");
    EXPECT_EQ(Campo(di[0], "UFTerceiro_I23e"), "SC");
    const auto adicoes = Partes(di[0], "ADI");
    ASSERT_EQ(adicoes.size(), 2u);
    EXPECT_EQ(Campo(adicoes[0], "nSeqAdic_I27"), "1");
    EXPECT_FALSE(Tem(adicoes[0], "vDescDI_I29")); // a discount of 0 is none
    EXPECT_EQ(Campo(adicoes[1], "nSeqAdic_I27"), "2");
    EXPECT_EQ(Campo(adicoes[1], "vDescDI_I29"), Dec(12.50));
    EXPECT_EQ(Campo(adicoes[1], "nDraw_I29a"), "20269999999");
    EXPECT_EQ(Campo(textos.at(104), "idEstrangeiro_E03a"), "AR-30112233");
    EXPECT_EQ(Campo(textos.at(104), "CNPJ_E02"), "");
    // The import's ICMS on the goods and their import tax: 4% of 1000.00 + 100.00.
    EXPECT_EQ(Campo(itens[0], "vBC_N15"), Dec(1000.00 + 100.00));
    EXPECT_EQ(Campo(itens[0], "vICMS_N17"), Dec(1100.00 * 0.04));
    EXPECT_EQ(Campo(textos.at(104), "vICMS_W04"), Dec(44.00));
}

TEST_F(TextoNFeGolden, AnIndirectExportSpreadOverThreeContainerRows)
{
    const QStringList& t = textos.at(105);
    EXPECT_EQ(Campo(t, "UFSaidaPais_ZA02"), "PR");
    EXPECT_EQ(Campo(t, "xLocExporta_ZA03"), "PORTO DE PARANAGUA");
    const auto refs = Partes(t, "Nref");
    ASSERT_EQ(refs.size(), 3u);
    EXPECT_EQ(Campo(refs[2], "refNFe_BA02"), ChaveFornecedor(1830));
    const auto itens = Itens(t);
    ASSERT_EQ(itens.size(), 1u);
    const auto detalhes = Partes(itens[0], "detExport");
    ASSERT_EQ(detalhes.size(), 3u);
    // 10 units over three rows: 3.3333 each, the first taking the remainder; the rows add up.
    const double parte = std::trunc(10.0 / 3 * 10000) / 10000;
    const QString esperadas[] = {Dec(10.0 - 2 * parte, 4), Dec(parte, 4), Dec(parte, 4)};
    double soma = 0;
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(Campo(detalhes[k], "nDraw_I51"), "20260000001");
        const auto ind = Partes(detalhes[k], "ExportInd");
        ASSERT_EQ(ind.size(), 1u);
        EXPECT_EQ(Campo(ind[0], "qExport_I55"), esperadas[k]);
        EXPECT_EQ(Campo(ind[0], "nRE_I53"), QStringLiteral("00261234500%1").arg(k + 1));
        soma += Campo(ind[0], "qExport_I55").toDouble();
    }
    EXPECT_EQ(Dec(soma, 4), Dec(10, 4));
    EXPECT_EQ(Campo(Partes(detalhes[0], "ExportInd")[0], "chNFe_I54"), ChaveFornecedor(1810));
}

TEST_F(TextoNFeGolden, ALayout3CompanysHeader)
{
    const QStringList& t = textos.at(106);
    EXPECT_EQ(Campo(t, "versao_A02"), "3.10");
    EXPECT_EQ(Campo(t, "indPag_B05"), "1");
    for (const char* ausente : {"vFCP_W04H", "vFCPST_W06A", "vIPIDevol_W12a", "vFCPSRRet_W06B"})
        EXPECT_FALSE(Tem(t, ausente)) << ausente;
    // 3.x sends the vehicle even for another state's recipient.
    EXPECT_EQ(Campo(t, "placa_X19"), "XYZ9988");
    EXPECT_EQ(Campo(t, "vICMS_W04"), "6.00");
    const auto itens = Itens(t);
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(Campo(itens[0], "cEAN_I03"), "");
    // CST 60 in 3.x: the ST retained before is the item's ST (base 36.00, 4.32), the destination's 0.
    EXPECT_EQ(Campo(itens[1], "CST_N12"), "60");
    EXPECT_EQ(Campo(itens[1], "vBCSTRet_N26"), Dec(36.00));
    EXPECT_EQ(Campo(itens[1], "vICMSSTRet_N27"), Dec(4.32));
    EXPECT_EQ(Campo(itens[1], "vBCSTDest_N31"), "0.00");
    EXPECT_EQ(Campo(itens[1], "vICMSSTDest_N32"), "0.00");
    EXPECT_FALSE(Tem(itens[1], "pST_N26a")); // 4.x's
    EXPECT_EQ(Campo(t, "vProd_W07"), Dec(50.00 + 30.00));
}

// The other reference kinds, layout version 2's identifiers, the observation and the export
// group's exclusion, on the seed's notes with a few rows more (undone after the test).
TEST_F(TextoNFeGolden, OtherReferencesOldIdentifiersObservationsAndTheDirectExportWithoutExportGroup)
{
    banco->execute(QStringLiteral("SAVEPOINT outras"));
    const QString k184 = ChaveFornecedor(1840), k301 = Chave911(301), k302 = Chave911(302), k999 = Chave911(999),
                  k888 = Chave911(888);
    const QString comandos[] = {
        // 104 (entry) completes entry 184 of the same supplier (authorised: by key) and relates to
        // outgoing note 301 (by key), 302 (cancelled) and 303 (already given back as a return).
        "UPDATE tulva_nfe.nota_fiscal SET codigo_entidade_dest = 6001, nota_complemento = 1840, serie_complemento = '1'"
        " WHERE id_nota_fiscal = 104",
        "INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, chave_acesso, situacao, serie,"
        " numero_documento, tipo_documento, codigo_entidade_dest)"
        " VALUES (184, 911, '" + k184 + "', 'A', '1', 1840, 0, 6001)",
        "INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, origem, id_nota_fiscal) VALUES (40, 'C', 104)",
        "INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, situacao, id_nota_fiscal, chave_acesso_nfe) VALUES"
        " (301, 'F', NULL, '" + k301 + "'),"
        " (302, 'C', NULL, '" + k302 + "'),"
        " (303, 'F', 190, '" + ChaveFornecedorCliente() + "')",
        "INSERT INTO tulva_mat.nota_entrada_documentos VALUES (40, 301), (40, 302), (40, 303)",
        "INSERT INTO tulva_nfe.nota_fiscal_devolucao VALUES (104, 190)",
        // 101 refers to a key of its own documents; a branch's order observation and the
        // container's value (only the first observation goes).
        "INSERT INTO tulva_mat.nota_saida_documentos VALUES (101, 1, '" + k999 + "')",
        "INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, obs_cont)"
        " VALUES (701, 701, 911, 'FILIAL MARINGA')",
        "UPDATE tulva_nfe.nota_fiscal SET sequencial_pedido = 701, valor_cobertura_container = 1500 WHERE id_nota_fiscal = 101",
        "INSERT INTO tulva_ven.parametros (codigo_empresa, inclui_valor_container_xml) VALUES (911, 1)",
        // 101 is also a batch-export sale: its items' export note, once; item 1's order
        // registration.
        "UPDATE tulva_nfe.nota_fiscal SET sub_operacao = 'EXP', venda_exportacao_lote = 1 WHERE id_nota_fiscal = 101",
        "UPDATE tulva_nfe.nota_fiscal_item SET chave_nota_exportacao = '" + k888 + "'"
        " WHERE id_item_nota IN (1011, 1012)",
        "UPDATE tulva_nfe.nota_fiscal_item SET registro_exportacao_pedido = '261234567890', drawback_pedido = '20260000077'"
        " WHERE id_item_nota = 1011",
        // 103 gives back the indirect export 105 too: the container's entry notes follow.
        "INSERT INTO tulva_nfe.nota_fiscal_devolucao VALUES (103, 105)",
        // 104 enters the cattle of a settlement whose species earns the early-slaughter incentive.
        "INSERT INTO tulva_pec.especie_gado VALUES (1, 'NOVILHO PRECOCE', 1)",
        "UPDATE tulva_nfe.nota_fiscal_item SET codigo_especie = 1 WHERE id_item_nota = 1041",
        "INSERT INTO tulva_pec.acerto (id_acerto, id_ordem_compra_gado, numero_mapa_incentivo_precoce) VALUES (90, 9, 'MAPA-2026-17')",
        "INSERT INTO tulva_pec.acerto_nota_fiscal VALUES (90, 40, 'F')",
        // 105's container is invoiced to a direct export order: no export group.
        "INSERT INTO tulva_ven.ordem_venda VALUES (1, 'FE')",
        "INSERT INTO tulva_ven.invoice (id_invoice, numero_invoice, id_ordem_venda) VALUES (1, 'INV-1', 1)",
        "UPDATE tulva_ven.container SET id_invoice = 1 WHERE id_container = 71",
    };
    for (const QString& c : comandos) banco->execute(c);
    std::map<qint64, QStringList> t;
    {
        const TextoNFe texto(*banco, {101, 103, 104, 105}, ContextoNFe{});
        for (qint64 id : {101, 103, 104, 105}) {
            console::TNFe n;
            n.id_nota = id;
            texto.gerarTX2NFe(n);
            t[id] = n.NFe;
        }
    }
    auto refs = Partes(t[104], "Nref");
    ASSERT_EQ(refs.size(), 3u);
    EXPECT_EQ(Campo(refs[0], "refNFe_BA02"), k184);                     // the complemented note
    EXPECT_EQ(Campo(refs[1], "refNFe_BA02"), ChaveFornecedorCliente()); // the return
    EXPECT_EQ(Campo(refs[2], "refNFe_BA02"), k301);                     // its document
    EXPECT_EQ(Campo(t[104], "xCampo_Z05"), "Precoce_MS");
    EXPECT_EQ(Campo(t[104], "xTexto_Z06"), "MAPA-2026-17");
    refs = Partes(t[101], "Nref");
    ASSERT_EQ(refs.size(), 2u);
    EXPECT_EQ(Campo(refs[0], "refNFe_BA02"), k999);
    EXPECT_EQ(Campo(refs[1], "refNFe_BA02"), k888);
    const auto itens = Itens(t[101]);
    EXPECT_EQ(Campo(itens[0], "nRE_I53"), "261234567890");
    EXPECT_EQ(Campo(itens[0], "nDraw_I51"), "20260000077");
    EXPECT_FALSE(Tem(itens[1], "nRE_I53"));
    EXPECT_EQ(Campo(t[101], "xCampo_Z05"), "Filial");
    EXPECT_EQ(Campo(t[101], "xTexto_Z06"), "FILIAL MARINGA");
    EXPECT_EQ(t[101].filter(QRegularExpression(QStringLiteral("^xcampo_z05="))).size(), 1);
    refs = Partes(t[103], "Nref");
    // 105 itself first among the returned notes (in their order; unauthorised: a paper note),
    // the seed's six, and last the three entry notes of its container.
    ASSERT_EQ(refs.size(), 1u + 6u + 3u);
    EXPECT_EQ(Campo(refs[0], "nNF_BA09"), "105");
    EXPECT_EQ(Campo(refs.back(), "refNFe_BA02"), ChaveFornecedor(1830));
    EXPECT_FALSE(Tem(t[105], "UFSaidaPais_ZA02"));

    // Layout version 2: the old identifiers, and no printer coupon.
    banco->execute(QStringLiteral("UPDATE tulva_nfe.parametros SET versao_xml = '2.00' WHERE codigo_empresa = 911"));
    const TextoNFe v2(*banco, {103}, ContextoNFe{});
    console::TNFe n;
    n.id_nota = 103;
    v2.gerarTX2NFe(n);
    refs = Partes(n.NFe, "Nref");
    ASSERT_GE(refs.size(), 4u);
    EXPECT_EQ(refs[1], QStringList{"refnfe_b13=" + ChaveFornecedorCliente()});
    EXPECT_EQ(refs[2], (QStringList{"cuf_b15=41", "aamm_b16=2610", "cnpj_b17=55666777000181", "mod_b18=01",
                                    "serie_b19=0", "nnf_b20=77"}));
    EXPECT_EQ(Campo(refs[3], "mod_B20g"), "04");
    for (const QStringList& r : refs) EXPECT_FALSE(Tem(r, "mod_BA21"));
    banco->execute(QStringLiteral("ROLLBACK TO SAVEPOINT outras"));
}

// The indirect export 105 with its lines from the other two sources: the entry notes its manual
// note's service item exports (origin "A", an indirect-export sale: they take the container's
// place), and, without a container, the order item's export rows; each line its own quantity and
// registration (the first 12 characters, unpadded). Undone after the test.
TEST_F(TextoNFeGolden, TheExportLinesOfTheServiceItemAndOfTheOrderItem)
{
    const auto texto105 = [] {
        const TextoNFe texto(*banco, {105}, ContextoNFe{});
        console::TNFe n;
        n.id_nota = 105;
        texto.gerarTX2NFe(n);
        return n.NFe;
    };
    struct Linha {
        const char* re;
        QString chave;
        const char* quantidade;
    };
    const auto confere = [](const QStringList& t, const std::vector<Linha>& esperadas) {
        const auto itens = Itens(t);
        ASSERT_EQ(itens.size(), 1u);
        const auto detalhes = Partes(itens[0], "detExport");
        ASSERT_EQ(detalhes.size(), esperadas.size());
        for (size_t k = 0; k < esperadas.size(); ++k) {
            EXPECT_EQ(Campo(detalhes[k], "nDraw_I51"), "20260000001");
            const auto ind = Partes(detalhes[k], "ExportInd");
            ASSERT_EQ(ind.size(), 1u);
            EXPECT_EQ(Campo(ind[0], "nRE_I53"), esperadas[k].re) << k;
            EXPECT_EQ(Campo(ind[0], "chNFe_I54"), esperadas[k].chave) << k;
            EXPECT_EQ(Campo(ind[0], "qExport_I55"), esperadas[k].quantidade) << k;
        }
    };
    const QString k181 = ChaveFornecedor(1810), k182 = ChaveFornecedor(1820), k183 = ChaveFornecedor(1830);
    banco->execute(QStringLiteral("SAVEPOINT fontes"));
    for (const char* c : {
             "INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, origem, id_nota_fiscal)"
             " VALUES (81, 'C', 181), (82, 'C', 182), (83, 'C', 183)",
             // The service item exports 6.5 of 181 and 3.5 of 182 (in the order of its rows) and
             // names a shipment note of an export lot, which is no export line.
             "UPDATE tulva_nfe.nota_fiscal_item SET sequencial_item_nota_servico = 5001, sequencial_item_pedido = 6001"
             " WHERE id_item_nota = 1051",
             "INSERT INTO tulva_mat.item_nota_exportacao VALUES (12, 5001, 82, NULL, 10, 3.5, '2699887766'),"
             " (11, 5001, 81, NULL, 10, 6.5, '2611122233344455'), (13, 5001, NULL, 300, 10, 1, '2600000000')",
             // The order item exports all 10 of 183.
             "INSERT INTO tulva_ven.item_pedido_exportacao VALUES (21, 6001, 83, 10, 10, '2612345009')",
         })
        banco->execute(QString::fromUtf8(c));

    // Origin "F": the container's three rows still, the order item's row left aside.
    auto t = texto105();
    ASSERT_EQ(Partes(Itens(t)[0], "detExport").size(), 3u);
    EXPECT_EQ(Campo(Partes(Partes(Itens(t)[0], "detExport")[2], "ExportInd")[0], "chNFe_I54"), k183);

    // A manual note of an indirect-export sale: the service item's entry notes.
    banco->execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET origem = 'A', venda_exportacao_indireta = 1"
                                  " WHERE id_nota_fiscal = 105"));
    t = texto105();
    confere(t, {{"261112223334", k181, "6.5000"}, {"2699887766", k182, "3.5000"}});
    const test::LeiauteXsd v400 = test::LeiauteXsd::Carrega(QStringLiteral("nfe-PL_009_V4/leiauteNFe_v4.00.xsd"));
    for (const QString& l : t.filter(QRegularExpression(QStringLiteral("^(nre_i53|chnfe_i54|qexport_i55)="))))
        EXPECT_EQ(v400.recusa(test::TagTx2(l.section(u'=', 0, 0)), l.section(u'=', 1)), QString()) << l.toStdString();

    // Origin "A" without the indirect-export mark, and then without the container: the order
    // item's row.
    banco->execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET venda_exportacao_indireta = 0 WHERE id_nota_fiscal = 105"));
    ASSERT_EQ(Partes(Itens(texto105())[0], "detExport").size(), 3u);
    banco->execute(QStringLiteral("UPDATE tulva_ven.container SET exportacao_indireta = 0 WHERE id_container = 71"));
    confere(texto105(), {{"2612345009", k183, "10.0000"}});

    // Not an export category's sale: no export line, the drawback act alone.
    banco->execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET sub_operacao = NULL WHERE id_nota_fiscal = 105"));
    const auto detalhes = Partes(Itens(texto105())[0], "detExport");
    ASSERT_EQ(detalhes.size(), 1u);
    EXPECT_EQ(detalhes[0], QStringList{QStringLiteral("ndraw_i51=20260000001")});
    banco->execute(QStringLiteral("ROLLBACK TO SAVEPOINT fontes"));
}
