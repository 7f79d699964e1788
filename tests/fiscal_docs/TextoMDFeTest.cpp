// The MDF-e texts of three manifests of one batch (seed mdfe) against golden/mdfe/, each read back
// by its groups and fields and compared with what the seed's rows give (worked out here, not
// taken from the text), and checked against the published MDF-e layouts: every field's tag is an
// element or attribute of mdfe_v3.00.xsd or mdfeModalRodoviario_v3.00.xsd and every value one its
// type accepts, and each text assembled into the layout's XML is valid; the keys' and documents'
// check digits. TULVA_UPDATE_GOLDEN=1 rewrites the files.
#include "fiscal_docs/text/EscritorTx2.h"
#include "fiscal_docs/text/TextoMDFe.h"

#include "GoldenTx2.h"
#include "frame/Sessao.h"
#include "platform/Error.h"
#include "support/LeiauteXsd.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"
#include "support/XmlTx2.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs;
using namespace tulva::fiscal_docs::text;

namespace {

constexpr qint64 kLote = 4711;
const char* const kCsrt = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";

// Sets the CSRT of company 921 for the life of the object.
struct CsrtImplantado {
    CsrtImplantado()
        : anterior(qgetenv("TULVA_CONFIG"))
    {
        QFile ini(pasta.filePath(QStringLiteral("tulva.ini")));
        if (ini.open(QIODevice::WriteOnly)) ini.write(QByteArray("[edoc]\ncsrt_921=") + kCsrt + "\n");
        ini.close();
        qputenv("TULVA_CONFIG", QFile::encodeName(ini.fileName()));
    }
    ~CsrtImplantado() { qputenv("TULVA_CONFIG", anterior); }
    QTemporaryDir pasta;
    QByteArray anterior;
};

QString Campo(const QStringList& linhas, const char* nome)
{
    for (const QString& l : linhas)
        if (l.section(u'=', 0, 0).compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return l.section(u'=', 1);
    return {};
}
// Whether a line of that field is there, a blank one ("name=") included.
bool Tem(const QStringList& linhas, const char* nome)
{
    for (const QString& l : linhas)
        if (l.contains(u'=') && l.section(u'=', 0, 0).compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The seed's access keys (12/2026), made of their parts: state, issuer, model, number, emission form.
QString Chave(const char* uf, const char* cnpj, const char* modelo, int numero, const char* tpEmis = "1")
{
    const QString n = QString::number(numero);
    return test::ChaveAcesso(QLatin1String(uf), QStringLiteral("2612"), QLatin1String(cnpj), QLatin1String(modelo),
                             QStringLiteral("1"), n, QLatin1String(tpEmis), n);
}
const char* const kModelo = "78393592000146";     // company 921, the emitter of 701 and 703 and of the NF-e
const char* const kTres = "33444555000181";       // company 922, the emitter of 702
const char* const kTransportadora = "11222333000181"; // the CT-e's issuer

// The lines of every occurrence of a group between its keyword lines, nested groups included.
std::vector<QStringList> Grupos(const QStringList& linhas, const QString& grupo)
{
    const bool maior = grupo == grupo.toUpper();
    const QString abre = (maior ? QStringLiteral("INCLUIR") : QStringLiteral("incluir")) + grupo;
    const QString fecha = (maior ? QStringLiteral("SALVAR") : QStringLiteral("salvar")) + grupo;
    std::vector<QStringList> grupos;
    for (qsizetype i = linhas.indexOf(abre); i >= 0; i = linhas.indexOf(abre, i + 1))
        grupos.push_back(linhas.mid(i + 1, linhas.indexOf(fecha, i) - i - 1));
    return grupos;
}

// The opening keyword lines in order.
QStringList Aberturas(const QStringList& linhas)
{
    QStringList a;
    for (const QString& l : linhas)
        if (!l.contains(u'=') && l.startsWith(QLatin1String("incluir"), Qt::CaseInsensitive)) a.append(l.mid(7));
    return a;
}

// The second bar code of a note in FS-DA, worked out from its parts: state of the key, form 5, the
// recipient's document and the value in cents in 14 digits, "22", the day, a modulo-11 digit.
QString SegundoCodigo(const QString& chave, const QString& documento, qint64 centavos, int dia)
{
    QString corpo = chave.left(2) + u'5' + documento.rightJustified(14, u'0')
                    + QString::number(centavos).rightJustified(14, u'0') + QStringLiteral("22")
                    + QString::number(dia).rightJustified(2, u'0');
    int soma = 0, peso = 2;
    for (qsizetype i = corpo.size() - 1; i >= 0; --i) {
        soma += corpo.at(i).digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int dv = 11 - soma % 11;
    return corpo + QString::number(dv >= 10 ? 0 : dv);
}

// The layout's tag of an MDF-e field name: the name before its first underscore ("CPF" of
// "CPF_rodo_28", "idEstrangeiro" of "idEstrangeiro_188").
QString Tag(const QString& campo) { return campo.section(u'_', 0, 0); }

// The faults of a text against the two layouts, each naming its field. The batch number is the
// envelope's; nCT, qCT and qNF (the paper CT and the paper-NF count) are written as they stand,
// though layout 3.00 no longer declares them.
QStringList Faltas(const QStringList& linhas)
{
    static const test::LeiauteXsd mdfe = test::LeiauteXsd::Carrega(QStringLiteral("mdfe-PL_MDFe_300a/mdfe_v3.00.xsd"));
    static const test::LeiauteXsd rodo =
        test::LeiauteXsd::Carrega(QStringLiteral("mdfe-PL_MDFe_300a/mdfeModalRodoviario_v3.00.xsd"));
    static const QSet<QString> fora = {QStringLiteral("idlote"), QStringLiteral("nct"), QStringLiteral("qct"),
                                       QStringLiteral("qnf")};
    QStringList faltas;
    for (const QString& l : linhas) {
        if (!l.contains(u'=')) continue;
        const QString nome = l.section(u'=', 0, 0), valor = l.section(u'=', 1);
        const QString tag = Tag(nome);
        if (fora.contains(tag.toLower())) continue;
        const bool emMdfe = mdfe.declara(tag), emRodo = rodo.declara(tag);
        if (!emMdfe && !emRodo) {
            faltas.append(nome + QStringLiteral(": not in the layout"));
            continue;
        }
        const QString r1 = emMdfe ? mdfe.recusa(tag, valor) : QStringLiteral("-");
        const QString r2 = emRodo ? rodo.recusa(tag, valor) : QStringLiteral("-");
        if (!r1.isEmpty() && !r2.isEmpty()) faltas.append(nome + QStringLiteral("=") + valor + QStringLiteral(": ") + (emMdfe ? r1 : r2));
    }
    return faltas;
}

class TextoMDFeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        banco = test::TestDatabase::instance().connect().release();
        frame::PreparaSessao(*banco, 1);
        banco->execute(QStringLiteral("SET TIME ZONE 'America/Sao_Paulo'"));
        banco->begin();
        test::Semeia(*banco, "mdfe");
        const CsrtImplantado csrt;
        const TextoMDFe texto(*banco, {701, 702, 703}, kLote);
        for (qint64 id : {701, 702, 703}) {
            console::TMDFe m;
            m.id_mdfe = id;
            texto.gerarTX2MDFe(m);
            textos.insert(id, m);
        }
    }
    static void TearDownTestSuite()
    {
        banco->rollback();
        delete banco;
        banco = nullptr;
    }
    static QStringList linhas(qint64 id) { return textos.value(id).MDFe; }
    static inline platform::Connection* banco = nullptr;
    static inline QHash<qint64, console::TMDFe> textos;
};

} // namespace

TEST_F(TextoMDFeTest, GoldenTextsOfTheBatch)
{
    test::ComparaComGoldenTx2(linhas(701), "mdfe-701.tx2");
    test::ComparaComGoldenTx2(linhas(702), "mdfe-702.tx2");
    test::ComparaComGoldenTx2(linhas(703), "mdfe-703.tx2");
}

TEST_F(TextoMDFeTest, EveryFieldIsTheLayoutsAndItsValueOneItsTypeAccepts)
{
    for (qint64 id : {701, 702, 703}) EXPECT_EQ(Faltas(linhas(id)).join(u'\n').toStdString(), "") << id;
    // The check itself: a name the layout lacks and a value its type refuses are named.
    const QStringList faltas = Faltas({QStringLiteral("xPto_9=1"), QStringLiteral("cMunDescarga_46=41069"),
                                       QStringLiteral("respSeg_153=4")});
    ASSERT_EQ(faltas.size(), 3) << faltas.join(u'\n').toStdString();
    EXPECT_TRUE(faltas[0].startsWith(QLatin1String("xPto_9")));
    EXPECT_TRUE(faltas[1].startsWith(QLatin1String("cMunDescarga_46")));
    EXPECT_TRUE(faltas[2].startsWith(QLatin1String("respSeg_153")));
}

// The seed's manifests are ones a tax authority would take: every access key, CNPJ and CPF the
// texts carry has its check digits.
TEST_F(TextoMDFeTest, EveryKeyCnpjAndCpfOfTheTextsHasItsCheckDigits)
{
    for (qint64 id : {701, 702, 703}) EXPECT_EQ(test::DigitosInvalidosTx2(linhas(id)).join(u'\n').toStdString(), "") << id;
}

// Every text assembled into the layout's XML and validated against mdfe_v3.00.xsd (its road modal
// against mdfeModalRodoviario_v3.00.xsd): the required groups and elements, the values' forms.
// What the emission server's text prescribes and the layout refuses is listed here, once.
TEST_F(TextoMDFeTest, TheTextsAssembleIntoXmlTheLayoutAccepts)
{
    const QString papel = QStringLiteral("a municipality's paper CT (infCT) and paper NF (infNF) go as the server's "
                                         "text prescribes; layout 3.00 no longer has them");
    const QString contagens = QStringLiteral("the paper CT and NF counts (qCT, qNF) go as the server's text "
                                             "prescribes; layout 3.00 no longer declares them");
    const std::vector<test::DesvioTx2> desvios = {
        {QStringLiteral("the layout has no infMDFe/infDoc/infMunDescarga/infCT"), papel},
        {QStringLiteral("inside block infCT,"), papel},
        {QStringLiteral("the layout has no infMDFe/infDoc/infMunDescarga/infNF"), papel},
        {QStringLiteral("inside block infNF,"), papel},
        {QStringLiteral("\"qct_70="), contagens},
        {QStringLiteral("\"qnf_72="), contagens},
    };
    const QString xsd = QStringLiteral("mdfe-PL_MDFe_300a/mdfe_v3.00.xsd");
    QList<int> usados;
    for (qint64 id : {701, 702, 703})
        EXPECT_EQ(test::ErrosXmlTx2(linhas(id), test::FamiliaMDFe(), xsd, desvios, {}, &usados).join(u'\n').toStdString(), "")
            << id;
    // Every listed deviation is still met: none outlives its cause.
    for (int i = 0; i < int(desvios.size()); ++i) EXPECT_TRUE(usados.contains(i)) << desvios[i].trecho.toStdString();

    // The validation finds what a text lacks, in the road modal too: 702 without its driver.
    QStringList semCondutor = linhas(702);
    const qsizetype de = semCondutor.indexOf(QStringLiteral("incluircondutor"));
    ASSERT_GE(de, 0);
    semCondutor.erase(semCondutor.begin() + de, semCondutor.begin() + semCondutor.indexOf(QStringLiteral("salvarcondutor"), de) + 1);
    const QString erros = test::ErrosXmlTx2(semCondutor, test::FamiliaMDFe(), xsd, desvios).join(u'\n');
    EXPECT_TRUE(erros.contains(QStringLiteral("mdfeModalRodoviario_v3.00.xsd")) && erros.contains(QStringLiteral("condutor")))
        << erros.toStdString();
}

TEST_F(TextoMDFeTest, TheEnvelopeCarriesTheOneBatchNumberAndTheHeadersRules)
{
    const QString chaves[] = {Chave("41", kModelo, "58", 701), Chave("42", kTres, "58", 702), Chave("41", kModelo, "58", 703)};
    int i = 0;
    for (qint64 id : {701, 702, 703}) {
        const QStringList l = linhas(id);
        ASSERT_GE(l.size(), 4);
        EXPECT_EQ(l[0], QStringLiteral("incluirenviMDFe"));
        EXPECT_EQ(l[1], QStringLiteral("idLote=4711"));
        EXPECT_EQ(l[2], QStringLiteral("versao=3.00"));
        EXPECT_EQ(textos.value(id).chave_acesso, chaves[i]);
        EXPECT_EQ(Campo(l, "Id_3"), QStringLiteral("MDFe") + chaves[i]);
        EXPECT_EQ(Campo(l, "cMDF_11"), QString::number(id).rightJustified(8, u'0'));
        EXPECT_EQ(Campo(l, "cDV_12"), chaves[i].right(1)); // the digit stored beside the key is the key's
        EXPECT_EQ(Grupos(l, QStringLiteral("enviMDFe")).size(), 1u);
        ++i;
    }
    const QStringList a = linhas(701), b = linhas(702), c = linhas(703);
    // Transporter type by its letters; none for an unknown one.
    EXPECT_EQ(Campo(a, "tpTransp_20"), QStringLiteral("1"));
    EXPECT_FALSE(Tem(b, "tpTransp_20"));
    EXPECT_EQ(Campo(c, "tpTransp_20"), QStringLiteral("2"));
    // The emission time with the session's offset (America/Sao_Paulo, -03:00 in December).
    EXPECT_EQ(Campo(a, "dhEmi_14"), QStringLiteral("2026-12-10T07:30:00-03:00"));
    EXPECT_EQ(Campo(a, "cUF_5"), QStringLiteral("41"));
    EXPECT_EQ(Campo(a, "cMun_35"), QStringLiteral("4106902"));
    EXPECT_EQ(Campo(a, "CEP_37"), QStringLiteral("81000000"));
    EXPECT_EQ(Campo(a, "CEP_204"), QStringLiteral("81000000"));
    EXPECT_EQ(Campo(a, "NCM_203"), QStringLiteral("02013000"));
    // The weight plus 0.0001 in four places; value in two.
    EXPECT_EQ(Campo(a, "qCarga_75"), QStringLiteral("12000.5001"));
    EXPECT_EQ(Campo(b, "qCarga_75"), QStringLiteral("800.0001"));
    EXPECT_EQ(Campo(a, "vCarga_73"), QStringLiteral("7845.67"));
    EXPECT_EQ(Campo(b, "vCarga_73"), QStringLiteral("1500.00"));
    EXPECT_EQ(Campo(c, "qCarga_75"), QStringLiteral("1.5001"));
    // Each manifest's predominant product beside its kind of cargo.
    EXPECT_EQ(Campo(a, "xProd_201"), QStringLiteral("CARNE BOVINA"));
    EXPECT_EQ(Campo(b, "xProd_201"), QStringLiteral("MERCADORIAS EM GERAL"));
    EXPECT_EQ(Campo(c, "xProd_201"), QStringLiteral("COUROS BOVINOS SALGADOS"));
    EXPECT_EQ(Campo(c, "tpCarga_200"), QStringLiteral("05"));
    // Counts: none when 0.
    EXPECT_EQ(Campo(a, "qCTe_69"), QStringLiteral("2"));
    EXPECT_FALSE(Tem(b, "qCTe_69"));
    EXPECT_FALSE(Tem(b, "qNF_72"));
    // The technical responsible's hash of each manifest's own key, with the company that sends
    // one and has a CSRT; the identifier without the hash's line when it has none; neither when
    // it does not send.
    EXPECT_EQ(Campo(a, "idCSRT_183"), QStringLiteral("001"));
    EXPECT_EQ(Campo(a, "hashCSRT_184"), HashCSRT(QString::fromLatin1(kCsrt), chaves[0]));
    EXPECT_EQ(Campo(c, "hashCSRT_184"), HashCSRT(QString::fromLatin1(kCsrt), chaves[2]));
    EXPECT_FALSE(Tem(b, "idCSRT_183"));
    EXPECT_FALSE(Tem(b, "hashCSRT_184"));
}

TEST_F(TextoMDFeTest, GroupsComeInOrderWithTheirNestedDocuments)
{
    const QStringList a = linhas(701);
    EXPECT_EQ(Aberturas(a).join(u' ').toStdString(),
              "enviMDFe infMunCarrega infMunCarrega infPercurso infPercurso "
              "infMunDescarga infCTe infNFe infNF infMunDescarga infCTe infCT infNFe "
              "lacres lacres Rodo INFCIOT condutor condutor veicReboque veicReboque veicReboque disp disp "
              "seg NAVER NAVER infPag Comp Comp infPrazo infPrazo");
    // Loading municipalities without the repeated row, in their order; states crossed by key.
    const auto carga = Grupos(a, QStringLiteral("infMunCarrega"));
    EXPECT_EQ(Campo(carga[0], "xMunCarrega_22"), QStringLiteral("CURITIBA"));
    EXPECT_EQ(Campo(carga[1], "cMunCarrega_21"), QStringLiteral("4119905"));
    const auto percurso = Grupos(a, QStringLiteral("infPercurso"));
    EXPECT_EQ(Campo(percurso[0], "UFPer_24"), QStringLiteral("SC"));
    EXPECT_EQ(Campo(percurso[1], "UFPer_24"), QStringLiteral("SP"));
    // Unloading municipalities in ascending code; two city rows of one code are one municipality
    // named by the greatest description.
    const auto descarga = Grupos(a, QStringLiteral("infMunDescarga"));
    ASSERT_EQ(descarga.size(), 2u);
    EXPECT_EQ(Campo(descarga[0], "cMunDescarga_46"), QStringLiteral("3550308"));
    EXPECT_EQ(Campo(descarga[1], "cMunDescarga_46"), QStringLiteral("4106902"));
    EXPECT_EQ(Campo(descarga[1], "xMunDescarga_47"), QStringLiteral("CURITIBA - PR"));
    // São Paulo: the CT-e by the CT-e's own key, the NF-e without a second code, the paper NF.
    EXPECT_EQ(Campo(Grupos(descarga[0], QStringLiteral("infCTe"))[0], "chCTe_49"),
              Chave("41", kTransportadora, "57", 9701));
    const QStringList nfeSp = Grupos(descarga[0], QStringLiteral("infNFe"))[0];
    EXPECT_EQ(Campo(nfeSp, "chNFe_58"), Chave("41", kModelo, "55", 9701));
    EXPECT_FALSE(Tem(nfeSp, "SegCodBarra_59"));
    const QStringList nf = Grupos(descarga[0], QStringLiteral("infNF"))[0];
    EXPECT_EQ(Campo(nf, "CNPJ_61"), QLatin1String(kTres));
    EXPECT_EQ(Campo(nf, "UF_62"), QStringLiteral("SP"));
    EXPECT_EQ(Campo(nf, "dEmi_65"), QStringLiteral("2026-12-03"));
    EXPECT_EQ(Campo(nf, "vNF_66"), QStringLiteral("3000.00"));
    EXPECT_EQ(Campo(nf, "PIN_67"), QStringLiteral("123456789"));
    // Curitiba: the CT-e by the document's key, the paper CT, the NF-e in FS-DA with its second code.
    EXPECT_EQ(Campo(Grupos(descarga[1], QStringLiteral("infCTe"))[0], "chCTe_49"),
              Chave("41", kTransportadora, "57", 9702));
    const QStringList ct = Grupos(descarga[1], QStringLiteral("infCT"))[0];
    EXPECT_EQ(Campo(ct, "nCT_52"), QStringLiteral("5501"));
    EXPECT_EQ(Campo(ct, "dEmi_55"), QStringLiteral("2026-12-04"));
    EXPECT_EQ(Campo(ct, "vCarga_56"), QStringLiteral("1200.00"));
    const QStringList nfeCuritiba = Grupos(descarga[1], QStringLiteral("infNFe"))[0];
    EXPECT_EQ(Campo(nfeCuritiba, "chNFe_58"), Chave("41", kModelo, "55", 9702, "5")); // its key of form 5
    EXPECT_EQ(Campo(nfeCuritiba, "SegCodBarra_59"), SegundoCodigo(QStringLiteral("41"), QStringLiteral("55666777000181"), 234567, 7));
    // Seals, the one whole CIOT, two drivers.
    const auto lacres = Grupos(a, QStringLiteral("lacres"));
    EXPECT_EQ(Campo(lacres[1], "nLacre_77"), QStringLiteral("LAC-002"));
    const QStringList ciot = Grupos(a, QStringLiteral("INFCIOT"))[0];
    EXPECT_EQ(Campo(ciot, "CIOT_rodo_3"), QStringLiteral("012345678901"));
    EXPECT_EQ(Campo(ciot, "CNPJ_rodo_161"), QStringLiteral("78393592000146"));
    EXPECT_EQ(Campo(Grupos(a, QStringLiteral("condutor"))[1], "CPF_rodo_14"), QStringLiteral("22255588846"));
    // Every manifest has its driver.
    const auto condutor702 = Grupos(linhas(702), QStringLiteral("condutor"));
    ASSERT_EQ(condutor702.size(), 1u);
    EXPECT_EQ(Campo(condutor702[0], "xNome_rodo_13"), QStringLiteral("CARLOS MOTORISTA"));
    EXPECT_EQ(Campo(condutor702[0], "CPF_rodo_14"), QStringLiteral("74185296355"));
    const auto condutor703 = Grupos(linhas(703), QStringLiteral("condutor"));
    ASSERT_EQ(condutor703.size(), 1u);
    EXPECT_EQ(Campo(condutor703[0], "CPF_rodo_14"), QStringLiteral("11144477735"));
}

TEST_F(TextoMDFeTest, VehiclesAndTheirOwners)
{
    const QStringList rodo = Grupos(linhas(701), QStringLiteral("Rodo"))[0];
    EXPECT_EQ(Campo(rodo, "RNTRC_rodo_2"), QStringLiteral("01234567"));
    EXPECT_EQ(Campo(rodo, "CNPJ_rodo_29"), QStringLiteral("66777888000181"));
    EXPECT_FALSE(Tem(rodo, "CPF_rodo_28"));
    EXPECT_EQ(Campo(rodo, "RNTRC_rodo_11"), QStringLiteral("07654321"));
    EXPECT_EQ(Campo(rodo, "tpProp_33"), QStringLiteral("2"));
    // The greatest vehicle category of the vouchers, with note 2021.001 in force.
    EXPECT_EQ(Campo(rodo, "CATEGCOMBVEIC_RODO_213"), QStringLiteral("07"));
    const auto reboques = Grupos(linhas(701), QStringLiteral("veicReboque"));
    ASSERT_EQ(reboques.size(), 3u);
    EXPECT_EQ(Campo(reboques[0], "cInt_rodo_16"), QStringLiteral("RB02"));
    EXPECT_EQ(Campo(reboques[0], "CPF_rodo_37"), QStringLiteral("12345678909"));
    EXPECT_EQ(Campo(reboques[0], "RNTRC_rodo_22"), QStringLiteral("00000111"));
    EXPECT_EQ(Campo(reboques[0], "tpProp_42"), QStringLiteral("2"));
    EXPECT_EQ(Campo(reboques[2], "placa_rodo_17"), QStringLiteral("JKL0M12"));
    for (const auto& r : {reboques[1], reboques[2]}) {
        EXPECT_FALSE(Tem(r, "CPF_rodo_37"));
        EXPECT_FALSE(Tem(r, "tpProp_42"));
    }
    // Without its owner elsewhere, no owner fields; no category without note 2021.001; no trailers.
    const QStringList rodo2 = Grupos(linhas(702), QStringLiteral("Rodo"))[0];
    EXPECT_FALSE(Tem(rodo2, "tpProp_33"));
    EXPECT_FALSE(Tem(rodo2, "CATEGCOMBVEIC_RODO_213"));
    EXPECT_TRUE(Grupos(linhas(702), QStringLiteral("veicReboque")).empty());
}

TEST_F(TextoMDFeTest, VouchersContractorInsuranceAndPaymentByTheNotesInForce)
{
    const QStringList a = linhas(701), b = linhas(702), c = linhas(703);
    // Vouchers: the kind only with note 2021.001 in force.
    const auto disp = Grupos(a, QStringLiteral("disp"));
    EXPECT_EQ(Campo(disp[0], "vValePed_rodo_71"), QStringLiteral("85.50"));
    EXPECT_EQ(Campo(disp[1], "tpValePed_rodo_212"), QStringLiteral("04"));
    EXPECT_FALSE(Tem(Grupos(b, QStringLiteral("disp"))[0], "tpValePed_rodo_212"));
    // The contractor goes only without CIOT and voucher: not with both (701), not with a voucher
    // (702); with a CIOT row that lacks its CNPJ it goes, its contract with note 2022.001.
    EXPECT_TRUE(Grupos(a, QStringLiteral("INFCONTRATANTE")).empty());
    EXPECT_TRUE(Grupos(b, QStringLiteral("INFCONTRATANTE")).empty());
    EXPECT_TRUE(Grupos(c, QStringLiteral("INFCIOT")).empty());
    const auto contratante = Grupos(c, QStringLiteral("INFCONTRATANTE"));
    ASSERT_EQ(contratante.size(), 1u);
    EXPECT_EQ(Campo(contratante[0], "NroContrato_219"), QStringLiteral("CT-88"));
    EXPECT_EQ(Campo(contratante[0], "vContratoGlobal_220"), QStringLiteral("12345.60"));
    // Insurance: responsible 4 sent as 1, 5 as 2; the blank endorsement left out.
    const QStringList seg = Grupos(a, QStringLiteral("seg"))[0];
    EXPECT_EQ(Campo(seg, "respSeg_153"), QStringLiteral("1"));
    const auto averbacoes = Grupos(seg, QStringLiteral("NAVER"));
    ASSERT_EQ(averbacoes.size(), 2u);
    EXPECT_EQ(Campo(averbacoes[0], "nAver_159"), QStringLiteral("AV-0001"));
    EXPECT_EQ(Campo(averbacoes[1], "nAver_159"), QStringLiteral("AV-0002"));
    EXPECT_EQ(Campo(Grupos(b, QStringLiteral("seg"))[0], "respSeg_153"), QStringLiteral("2"));
    // Payment, notes in force: the PIX key in place of the bank, high performance, the advance,
    // the anticipation; components; instalments numbered by due date, the row not in instalments out.
    const QStringList pag = Grupos(a, QStringLiteral("infPag"))[0];
    EXPECT_EQ(Campo(pag, "CNPJ_187"), QStringLiteral("44555666000181"));
    EXPECT_FALSE(Tem(pag, "CPF_186"));
    EXPECT_EQ(Campo(pag, "vContrato_189"), QStringLiteral("4500.50"));
    EXPECT_EQ(Campo(pag, "PIX_215"), QStringLiteral("pix@contratante.example"));
    EXPECT_FALSE(Tem(pag, "codBanco_191"));
    EXPECT_FALSE(Tem(pag, "codAgencia_192"));
    EXPECT_FALSE(Tem(pag, "CNPJIPEF_193"));
    EXPECT_EQ(Campo(pag, "indAltoDesemp_214"), QStringLiteral("1"));
    EXPECT_EQ(Campo(pag, "vAdiant_216"), QStringLiteral("500.00"));
    EXPECT_EQ(Campo(pag, "indAntecipaAdiant_217"), QStringLiteral("1"));
    EXPECT_EQ(Campo(pag, "tpAntecip_218"), QStringLiteral("0"));
    const auto comp = Grupos(a, QStringLiteral("Comp"));
    EXPECT_EQ(Campo(comp[0], "tpComp_194"), QStringLiteral("01"));
    EXPECT_EQ(Campo(comp[0], "xComp_196"), QStringLiteral("Vale Pedágio"));
    EXPECT_EQ(Campo(comp[1], "vComp_195"), QStringLiteral("4375.00"));
    const auto prazos = Grupos(a, QStringLiteral("infPrazo"));
    ASSERT_EQ(prazos.size(), 2u);
    EXPECT_EQ(Campo(prazos[0], "nParcela_197"), QStringLiteral("001"));
    EXPECT_EQ(Campo(prazos[0], "dVenc_198"), QStringLiteral("2027-01-10"));
    EXPECT_EQ(Campo(prazos[0], "vParcela_199"), QStringLiteral("2000.50"));
    EXPECT_EQ(Campo(prazos[1], "nParcela_197"), QStringLiteral("002"));
    EXPECT_EQ(Campo(prazos[1], "dVenc_198"), QStringLiteral("2027-02-10"));
    // Notes not in force: the bank fields beside a stored PIX key, which does not go; a person.
    const QStringList pag2 = Grupos(b, QStringLiteral("infPag"))[0];
    EXPECT_EQ(Campo(pag2, "CPF_186"), QStringLiteral("12345678909"));
    EXPECT_EQ(Campo(pag2, "vContrato_189"), QStringLiteral("350.00"));
    EXPECT_EQ(Campo(pag2, "codBanco_191"), QStringLiteral("237"));
    EXPECT_EQ(Campo(pag2, "codAgencia_192"), QStringLiteral("04501"));
    for (const char* nome : {"PIX_215", "indAltoDesemp_214", "vAdiant_216", "indAntecipaAdiant_217", "tpAntecip_218"})
        EXPECT_FALSE(Tem(pag2, nome)) << nome;
    const auto comp2 = Grupos(b, QStringLiteral("Comp"));
    ASSERT_EQ(comp2.size(), 2u);
    EXPECT_EQ(Campo(comp2[0], "tpComp_194"), QStringLiteral("01"));
    EXPECT_EQ(Campo(comp2[0], "vComp_195"), QStringLiteral("12.30"));
    EXPECT_EQ(Campo(comp2[1], "tpComp_194"), QStringLiteral("99"));
    EXPECT_EQ(Campo(comp2[1], "vComp_195"), QStringLiteral("337.70"));
    // 703, notes in force, paid through a payment institution: its CNPJ alone, no bank and no
    // agency line (an empty agency would leave the bank group half written), no PIX key.
    const QStringList pag3 = Grupos(c, QStringLiteral("infPag"))[0];
    EXPECT_EQ(Campo(pag3, "CNPJ_187"), QStringLiteral("44555666000181"));
    EXPECT_EQ(Campo(pag3, "vContrato_189"), QStringLiteral("600.00"));
    EXPECT_EQ(Campo(pag3, "indPag_190"), QStringLiteral("0"));
    EXPECT_EQ(Campo(pag3, "CNPJIPEF_193"), QStringLiteral("99888777000100"));
    EXPECT_EQ(Campo(pag3, "tpAntecip_218"), QStringLiteral("0"));
    for (const char* nome : {"codBanco_191", "codAgencia_192", "PIX_215", "vAdiant_216", "indAntecipaAdiant_217"})
        EXPECT_FALSE(Tem(pag3, nome)) << nome;
    const auto comp3 = Grupos(c, QStringLiteral("Comp"));
    ASSERT_EQ(comp3.size(), 2u);
    EXPECT_EQ(Campo(comp3[0], "tpComp_194"), QStringLiteral("02"));
    EXPECT_EQ(Campo(comp3[0], "vComp_195"), QStringLiteral("60.00"));
    EXPECT_EQ(Campo(comp3[1], "vComp_195"), QStringLiteral("540.00"));
}

TEST_F(TextoMDFeTest, APaymentWithoutContractValueWritesZero)
{
    banco->execute(QStringLiteral("SAVEPOINT contrato"));
    banco->execute(QStringLiteral("UPDATE tulva_fis.mdfe_pagamento_frete SET valor_contrato = NULL WHERE id_mdfe = 702"));
    const TextoMDFe texto(*banco, {702}, 1);
    console::TMDFe m;
    m.id_mdfe = 702;
    texto.gerarTX2MDFe(m);
    banco->execute(QStringLiteral("ROLLBACK TO SAVEPOINT contrato"));
    EXPECT_EQ(Campo(Grupos(m.MDFe, QStringLiteral("infPag"))[0], "vContrato_189"), QStringLiteral("0.00"));
}

TEST_F(TextoMDFeTest, ABlankKeyIsRefusedAndTheTextIsStored)
{
    banco->execute(QStringLiteral("SAVEPOINT chave"));
    banco->execute(QStringLiteral("UPDATE tulva_fis.mdfe SET chave_acesso = '  ' WHERE id_mdfe = 702"));
    const TextoMDFe texto(*banco, {702}, 1);
    console::TMDFe m;
    m.id_mdfe = 702;
    try {
        texto.gerarTX2MDFe(m);
        ADD_FAILURE() << "no refusal";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
    }
    banco->execute(QStringLiteral("ROLLBACK TO SAVEPOINT chave"));

    gravarTX2MDFe(*banco, textos.value(701));
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT arquivo_tx2 FROM tulva_fis.mdfe WHERE id_mdfe = 701")).toString(),
              linhas(701).join(QStringLiteral("\r\n")));
}
