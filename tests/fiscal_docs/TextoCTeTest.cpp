// The CT-e text on the real rows of seed cte_tx2, through the real queries: seven CT-e in the
// three layouts as golden texts (golden/cte/), each read back by its blocks and fields against
// values of the seed; the 4.00 texts against the published CT-e layout, field by field and
// assembled into its XML; the keys' and documents' check digits; the hash, the batch header, a
// CT-e without key, the stored text and the pre-send checks on the database.
#include "fiscal_docs/text/TextoCTe.h"
#include "fiscal_docs/text/EscritorTx2.h"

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
using namespace tulva::fiscal_docs::text;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

class TextoCTeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        banco->begin();
        test::Semeia(*banco, "cte_tx2");
    }
    void TearDown() override { banco->rollback(); }

    std::vector<TCTe> gera(const std::vector<qint64>& ids, QStringList* avisos = nullptr)
    {
        TextoCTe texto(*banco, ids);
        std::vector<TCTe> r;
        for (qint64 id : ids) {
            TCTe c;
            c.id_cte = id;
            texto.gerarTX2CTe(c, avisos);
            r.push_back(c);
        }
        return r;
    }
    QString coluna(const char* sql, qint64 id)
    {
        return banco->scalar(QString::fromUtf8(sql), {{QStringLiteral("id"), id}}).toString();
    }
    std::unique_ptr<platform::Connection> banco;
};

// The lines of every block of that group (between "incluir" + group and "salvar" + group).
std::vector<QStringList> Grupos(const QStringList& linhas, const QString& grupo)
{
    std::vector<QStringList> r;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (linhas[i] != QStringLiteral("incluir") + grupo) continue;
        const qsizetype fim = linhas.indexOf(QStringLiteral("salvar") + grupo, i);
        r.push_back(linhas.mid(i + 1, fim - i - 1));
        i = fim;
    }
    return r;
}

QString Campo(const QStringList& linhas, const char* nome) { return test::CampoTx2(linhas, U(nome)); }

// The seed's access keys, made of their parts: a CT-e of the emitter (SP, 12/2026), another
// issuer's CT-e of 11/2026, an NF-e of the sender.
QString ChaveCTe(int numero, const char* cnpj = "12345678000195", const char* aamm = "2612")
{
    const QString n = QString::number(numero);
    return test::ChaveAcesso(U("35"), U(aamm), U(cnpj), U("57"), U("1"), n, U("1"), n);
}
QString ChaveAnterior(int numero) { return ChaveCTe(numero, "88999000000198", "2611"); }
QString ChaveNFeRemetente(int numero)
{
    const QString n = QString::number(numero);
    return test::ChaveAcesso(U("35"), U("2612"), U("22333444000181"), U("55"), U("1"), n, U("1"), n);
}

// Sets the CSRT of company 921 for the life of the object.
struct CsrtImplantado {
    CsrtImplantado() : anterior(qgetenv("TULVA_CONFIG"))
    {
        QFile ini(pasta.filePath(QStringLiteral("tulva.ini")));
        if (ini.open(QIODevice::WriteOnly)) ini.write("[edoc]\ncsrt_921=G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO\n");
        ini.close();
        qputenv("TULVA_CONFIG", QFile::encodeName(ini.fileName()));
    }
    ~CsrtImplantado() { qputenv("TULVA_CONFIG", anterior); }
    QTemporaryDir pasta;
    QByteArray anterior;
};

} // namespace

TEST_F(TextoCTeTest, GoldenTextsOfTheThreeLayouts)
{
    const std::vector<qint64> ids{701, 702, 703, 704, 705, 706, 707};
    QStringList avisos;
    const std::vector<TCTe> ctes = gera(ids, &avisos);
    const char* const goldens[] = {"701-normal-4.00.tx2",      "702-normal-3.00.tx2",     "703-normal-2.00.tx2",
                                   "704-complemento-4.00.tx2", "705-substituto-4.00.tx2", "706-multimodal-4.00.tx2",
                                   "707-papel-4.00.tx2"};
    for (size_t i = 0; i < ids.size(); ++i) {
        test::ComparaComGoldenTx2(ctes[i].CTe, goldens[i]);
        // Every text: the main block first, its key from the row, the e-mail line last.
        const QStringList& t = ctes[i].CTe;
        EXPECT_EQ(t.first(), U("incluirCTe")) << goldens[i];
        EXPECT_EQ(ctes[i].chave_acesso, ChaveCTe(int(ids[i]))) << goldens[i];
        EXPECT_EQ(Campo(t, "id_3"), U("CTe") + ctes[i].chave_acesso) << goldens[i];
        EXPECT_TRUE(t.last().startsWith(U("emaildestinatario="))) << goldens[i];
        // The stored text is the text.
        EXPECT_EQ(coluna("SELECT arquivo_tx2 FROM tulva_fis.cte WHERE id_cte = :id", ids[i]), t.join(U("\r\n")));
    }
    // The block counts each CT-e's rows give, by group.
    struct Contagem {
        size_t cte;
        const char* grupo;
        size_t blocos;
    };
    const Contagem contagens[] = {
        {0, "InfNFe", 1}, {0, "InfNF", 0}, {0, "InfOutros", 0}, {0, "Comp", 2}, {0, "infQ", 2}, {0, "seg", 0},
        {0, "emiDocAnt", 1}, {0, "idDocAntEle", 2}, {0, "infCTeMultimodal", 0}, {0, "valePed", 0},
        {0, "veic", 0}, {0, "moto", 0}, {0, "ObsCont", 6}, // six vehicles give four, and two drivers
        {1, "InfOutros", 1}, {1, "infQ", 2}, {1, "idDocAntEle", 1}, {1, "ObsCont", 2},
        {2, "InfNFe", 1}, {2, "seg", 2}, {2, "valePed", 1}, {2, "veic", 2}, {2, "moto", 1}, {2, "ObsCont", 0},
        {3, "Comp", 0}, {3, "infQ", 0}, {3, "InfNFe", 0}, {3, "InfNF", 0}, {3, "infCTeComp", 3}, {3, "compComp", 3},
        {4, "Comp", 1}, {4, "infQ", 1}, {4, "emiDocAnt", 0}, {4, "InfNFe", 1}, {4, "InfNF", 0},
        {5, "infCTeMultimodal", 1}, {5, "emiDocAnt", 0}, {5, "InfNFe", 0},
        {6, "InfNFe", 0}, {6, "InfNF", 2}, {6, "InfOutros", 0}, {6, "Comp", 1}, {6, "infQ", 1}, {6, "emiDocAnt", 0},
        {6, "ObsCont", 2},
    };
    for (const Contagem& c : contagens)
        EXPECT_EQ(Grupos(ctes[c.cte].CTe, U(c.grupo)).size(), c.blocos) << goldens[c.cte] << " " << c.grupo;

    // 701, 4.00 in homologation: the offset after the issue date, the homologation name, the
    // regime, the taker (the sender, a contributor).
    const QStringList& a = ctes[0].CTe;
    const QStringList pa = Grupos(a, U("CTe")).at(0);
    EXPECT_EQ(Campo(pa, "versao_2"), U("4.00"));
    EXPECT_EQ(Campo(pa, "dhemi_13"), U("2026-12-18T10:30:00-03:00"));
    EXPECT_EQ(Campo(pa, "xnome_97"), U("CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"));
    EXPECT_EQ(Campo(pa, "crt_1573"), U("3"));
    EXPECT_EQ(Campo(pa, "indietoma_1406"), U("1"));
    EXPECT_EQ(Campo(pa, "toma_36"), U("0"));
    EXPECT_TRUE(Campo(pa, "forpag_9").isNull());
    EXPECT_TRUE(Campo(pa, "refcte_21").isNull());
    EXPECT_EQ(Campo(pa, "cnpj_95"), U("12345678000195"));
    EXPECT_EQ(Campo(pa, "cep_105"), U("03000000"));
    EXPECT_EQ(Campo(pa, "vbc_610"), U("1500.00"));
    EXPECT_EQ(Campo(pa, "vcarga_671"), U("45000.00"));
    EXPECT_EQ(Campo(pa, "nfat_637"), U("701"));
    EXPECT_EQ(Campo(pa, "cnpj_471"), U("99888777000100"));
    EXPECT_EQ(Campo(Grupos(a, U("InfNFe")).at(0), "chave_156"), ChaveNFeRemetente(5501));
    EXPECT_EQ(Campo(Grupos(a, U("InfNFe")).at(0), "pin_157"), U("123456789"));
    const auto comp = Grupos(a, U("Comp"));
    EXPECT_EQ(Campo(comp.at(0), "xnome_231"), U("FRETE PESO COMP")); // the material's name, 15 characters
    EXPECT_EQ(Campo(comp.at(1), "vcomp_232"), U("100.00"));
    const auto q = Grupos(a, U("infQ"));
    EXPECT_EQ(Campo(q.at(0), "tpmed_275"), U("KG")); // the unit's type before the row's own
    EXPECT_EQ(Campo(q.at(0), "qcarga_276"), U("15000.5000"));
    EXPECT_EQ(Campo(q.at(1), "tpmed_275"), U("UNIDADE"));
    // The issuer named by the previous document's key, the two keys of the CT-e's own list.
    const QStringList emi = Grupos(a, U("emiDocAnt")).at(0);
    EXPECT_EQ(Campo(emi, "cnpj_284"), U("88999000000198"));
    EXPECT_EQ(Campo(emi, "xnome_288"), U("EMISSOR ANTERIOR LTDA"));
    EXPECT_EQ(Campo(Grupos(a, U("idDocAntEle")).at(0), "chcte_1410"), ChaveAnterior(111));
    EXPECT_EQ(Campo(Grupos(a, U("idDocAntEle")).at(1), "chcte_1410"), ChaveAnterior(112));
    // The first four vehicles only, the trailers (wheel type 00) first; then the drivers by id.
    QStringList obs;
    for (const QStringList& o : Grupos(a, U("ObsCont"))) obs << Campo(o, "xcampo_89") + U(":") + Campo(o, "xtexto_90");
    EXPECT_EQ(obs, (QStringList{U("PLACA:AAA1A02"), U("PLACA:AAA1A03"), U("PLACA:AAA1A01"), U("PLACA:AAA1A04"),
                                U("MOTORISTA:ANA AJUDANTE"), U("MOTORISTA:JOAO MOTORISTA")}));
    EXPECT_EQ(a.last(), U("emaildestinatario=fiscal@remetente.example,logistica@remetente.example"));

    // 702, 3.00 in production: the real names, CST 20, another document, the trip order's previous
    // documents issued by the sender (a blank key left out), the row's measure type for an unknown
    // unit, a dispatcher without CNPJ or CPF without name.
    const QStringList& b = ctes[1].CTe;
    const QStringList pb = Grupos(b, U("CTe")).at(0);
    EXPECT_EQ(Campo(pb, "versao_2"), U("3.00"));
    EXPECT_EQ(Campo(pb, "dhemi_13"), U("2026-12-18T11:00:00-03:00"));
    EXPECT_EQ(Campo(pb, "xnome_97"), U("TRANSPORTADORA EMITENTE LTDA"));
    EXPECT_EQ(Campo(pb, "xnome_185"), U("ARMAZEM RECEBEDOR LTDA"));
    EXPECT_TRUE(Campo(pb, "xnome_168").isNull());
    EXPECT_TRUE(Campo(pb, "crt_1573").isNull());
    EXPECT_EQ(Campo(pb, "cst_613"), U("20"));
    EXPECT_EQ(Campo(pb, "predbc_614"), U("10.00"));
    EXPECT_TRUE(Campo(pb, "cst_609").isNull());
    const QStringList outros = Grupos(b, U("InfOutros")).at(0);
    EXPECT_EQ(Campo(outros, "tpdoc_159"), U("99"));
    EXPECT_EQ(Campo(outros, "descoutros_160"), U("Outros"));
    EXPECT_EQ(Campo(outros, "dprev_801"), U("2026-12-20"));
    EXPECT_EQ(Campo(Grupos(b, U("infQ")).at(1), "tpmed_275"), U("CAIXAS"));
    EXPECT_EQ(Campo(Grupos(b, U("emiDocAnt")).at(0), "cnpj_284"), U("22333444000181"));
    EXPECT_EQ(Campo(Grupos(b, U("idDocAntEle")).at(0), "chcte_1410"), ChaveCTe(222, "22333444000181", "2611"));

    // 703, 2.00: version 2.00 whatever the row says, the payment form, the pick-up place, the
    // insurance (no value for a zero one), the toll voucher padded, the vehicles in the old
    // form (another owner's with its owner), the driver, CST 90 of another state, the taker (the
    // recipient) without address: three red lines and the empty e-mail line.
    const QStringList& c = ctes[2].CTe;
    const QStringList pc = Grupos(c, U("CTe")).at(0);
    EXPECT_EQ(Campo(pc, "versao_2"), U("2.00"));
    EXPECT_EQ(Campo(pc, "dhemi_13"), U("2026-12-18T12:00:00"));
    EXPECT_EQ(Campo(pc, "forpag_9"), U("1"));
    EXPECT_EQ(Campo(pc, "cnpj_217"), U("88999000000198"));
    EXPECT_EQ(Campo(pc, "dprev_306"), U("2026-12-22"));
    EXPECT_EQ(Campo(pc, "lota_307"), U("1"));
    EXPECT_EQ(Campo(pc, "cst_630"), U("90"));
    EXPECT_TRUE(Campo(pc, "cst_624").isNull());
    EXPECT_TRUE(Campo(pc, "indietoma_1406").isNull());
    const auto seg = Grupos(c, U("seg"));
    EXPECT_EQ(Campo(seg.at(0), "naver_302"), U("AV-0001"));
    EXPECT_EQ(Campo(seg.at(0), "vcarga_675"), U("10000.00"));
    EXPECT_TRUE(Campo(seg.at(1), "vcarga_675").isNull());
    const QStringList vp = Grupos(c, U("valePed")).at(0);
    EXPECT_EQ(Campo(vp, "cnpjforn_1002"), U("01234567000195"));
    EXPECT_EQ(Campo(vp, "cnpjpg_1004"), U("22333444000181"));
    const auto veic = Grupos(c, U("veic"));
    EXPECT_EQ(Campo(veic.at(0), "placa_334"), U("DDD4D44")); // tpVeic 1 first
    EXPECT_EQ(Campo(veic.at(0), "tpveic_339"), U("1"));
    EXPECT_TRUE(Campo(veic.at(0), "tpprop_350").isNull());
    EXPECT_EQ(Campo(veic.at(1), "renavam_333"), U("012345678"));
    EXPECT_EQ(Campo(veic.at(1), "cpf_344"), U("11122233396"));
    EXPECT_EQ(Campo(veic.at(1), "rntrc_346"), U("01234567"));
    EXPECT_EQ(Campo(veic.at(1), "ie_348"), U("ISENTO"));
    EXPECT_EQ(Campo(veic.at(1), "tpprop_350"), U("2"));
    EXPECT_EQ(Campo(Grupos(c, U("moto")).at(0), "cpf_355"), U("01112223380")); // padded to 11
    EXPECT_EQ(c.last(), U("emaildestinatario="));
    // The red lines of a taker without a billing address: 703's and 707's, both the recipient.
    const QStringList semEmail{U("Email não enviado ao Destinatario"),
                               U("Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\""),
                               U("Destinatario: 9203 - MARIA DESTINATARIA")};
    EXPECT_EQ(avisos, semEmail + semEmail);

    // 704, a complement in 4.00: each complemented key with its components, then the CT-e's own
    // complemented key in a block of its own; no transport values.
    const QStringList& d = ctes[3].CTe;
    const auto inf = Grupos(d, U("infCTeComp"));
    EXPECT_EQ(Campo(inf.at(0), "chave_467"), ChaveCTe(701));
    EXPECT_EQ(Campo(inf.at(1), "chave_467"), ChaveCTe(699));
    EXPECT_EQ(Campo(inf.at(2), "chcte_1414"), ChaveCTe(701));
    EXPECT_TRUE(Campo(Grupos(d, U("CTe")).at(0), "vcarga_671").isNull());
    // The components follow their own complement's closing line, before the next complement.
    const qsizetype primeiro = d.indexOf(U("salvarinfCTeComp"));
    const qsizetype segundo = d.indexOf(U("incluirinfCTeComp"), primeiro);
    EXPECT_EQ(d.at(primeiro + 1), U("incluircompComp"));
    EXPECT_EQ(d.mid(primeiro, segundo - primeiro).count(U("incluircompComp")), 2);
    EXPECT_EQ(Campo(d.mid(primeiro, segundo - primeiro), "xnome_471"), U("FRETE PESO COMPLEMENTAR"));

    // 705, a substitute taken by a fourth party where 701 was taken by its sender.
    const QStringList pe = Grupos(ctes[4].CTe, U("CTe")).at(0);
    EXPECT_EQ(Campo(pe, "toma_38"), U("4"));
    EXPECT_TRUE(Campo(pe, "toma_36").isNull());
    EXPECT_EQ(Campo(pe, "cnpj_39"), U("66777888000181"));
    EXPECT_EQ(Campo(pe, "email_601"), U("contas@tomador.example"));
    EXPECT_EQ(Campo(pe, "indalteratoma_1412"), U("1"));
    EXPECT_EQ(Campo(pe, "chcte_452"), ChaveCTe(701));
    // The 4.00 substitution group holds only the key and the taker's change: the taker's own
    // documents of the older layouts do not go.
    EXPECT_TRUE(Campo(pe, "refnfe_454").isNull());
    EXPECT_TRUE(Campo(pe, "refcte_463").isNull());
    EXPECT_EQ(ctes[4].CTe.last(), U("emaildestinatario=contas@tomador.example"));
    EXPECT_EQ(Campo(Grupos(ctes[4].CTe, U("InfNFe")).at(0), "chave_156"), ChaveNFeRemetente(5501)); // 701's NF-e

    // 706, multimodal: the previous key as a multimodal key, no transported documents.
    EXPECT_EQ(Campo(Grupos(ctes[5].CTe, U("infCTeMultimodal")).at(0), "chctemultimodal_1415"),
              ChaveAnterior(113));

    // 707, 4.00 with the sender's two paper notes (model "1" written as 01), CST 40 alone, the
    // taker the recipient, outside ICMS (9); no previous documents.
    const QStringList& g = ctes[6].CTe;
    const QStringList pg = Grupos(g, U("CTe")).at(0);
    EXPECT_EQ(Campo(pg, "toma_36"), U("3"));
    EXPECT_EQ(Campo(pg, "indietoma_1406"), U("9"));
    EXPECT_EQ(Campo(pg, "cfop_7"), U("6357"));
    EXPECT_EQ(Campo(pg, "cst_618"), U("40"));
    for (const char* nome : {"cst_609", "vbc_610", "picms_611", "vicms_612"}) EXPECT_TRUE(Campo(pg, nome).isNull()) << nome;
    EXPECT_EQ(Campo(pg, "vtprest_228"), U("250.00"));
    EXPECT_EQ(Campo(pg, "vcarga_671"), U("1500.00")); // the two notes' 1000.00 and 500.00
    EXPECT_EQ(Campo(pg, "propred_271"), U("MIUDOS BOVINOS"));
    const auto notas = Grupos(g, U("InfNF"));
    const struct {
        const char* ndoc;
        const char* vbc;
        const char* vicms;
        const char* vnf;
    } esperadas[] = {{"4411", "1000.00", "120.00", "1000.00"}, {"4412", "500.00", "60.00", "500.00"}};
    for (size_t i = 0; i < std::size(esperadas); ++i) {
        const QStringList& n = notas.at(i);
        EXPECT_EQ(Campo(n, "mod_605"), U("01")) << i;
        EXPECT_EQ(Campo(n, "serie_132"), U("2")) << i;
        EXPECT_EQ(Campo(n, "ndoc_133"), U(esperadas[i].ndoc)) << i;
        EXPECT_EQ(Campo(n, "demi_134"), U("2026-12-17")) << i;
        EXPECT_EQ(Campo(n, "vbc_135"), U(esperadas[i].vbc)) << i;
        EXPECT_EQ(Campo(n, "vicms_136"), U(esperadas[i].vicms)) << i;
        EXPECT_EQ(Campo(n, "vbcst_137"), U("0.00")) << i;
        EXPECT_EQ(Campo(n, "vst_138"), U("0.00")) << i;
        EXPECT_EQ(Campo(n, "vprod_139"), U(esperadas[i].vnf)) << i;
        EXPECT_EQ(Campo(n, "vnf_140"), U(esperadas[i].vnf)) << i;
        EXPECT_EQ(Campo(n, "ncfop_141"), U("5101")) << i;
        EXPECT_TRUE(Campo(n, "cnpj_145").isNull()) << i; // the pick-up place is 2.00's
    }
    EXPECT_EQ(Campo(Grupos(g, U("infQ")).at(0), "qcarga_276"), U("800.0000"));
    QStringList obsG;
    for (const QStringList& o : Grupos(g, U("ObsCont"))) obsG << Campo(o, "xcampo_89") + U(":") + Campo(o, "xtexto_90");
    EXPECT_EQ(obsG, (QStringList{U("PLACA:EEE5E55"), U("MOTORISTA:LUCAS MOTORISTA")}));
    EXPECT_EQ(g.last(), U("emaildestinatario="));
}

// The seed's documents are ones a tax authority would take: every access key, CNPJ and CPF the
// texts carry has its check digits.
TEST_F(TextoCTeTest, EveryKeyCnpjAndCpfOfTheTextsHasItsCheckDigits)
{
    for (const TCTe& t : gera({701, 702, 703, 704, 705, 706, 707}))
        EXPECT_EQ(test::DigitosInvalidosTx2(t.CTe).join(u'\n').toStdString(), "") << t.id_cte;
    // The check itself: a key, a CNPJ and a CPF one digit off are named.
    const QString chave = ChaveCTe(701);
    const QString errada = chave.left(43) + QString::number((chave.right(1).toInt() + 1) % 10);
    EXPECT_EQ(test::DigitosInvalidosTx2({U("id_3=CTe") + errada, U("cnpj_95=12345678000196"), U("cpf_200=12345678908"),
                                         U("id_3=CTe") + chave, U("cnpj_95=12345678000195")})
                  .size(),
              3);
}

TEST_F(TextoCTeTest, The400TextsAreThePublishedLayoutsFieldsAndValues)
{
    const test::LeiauteXsd cte = test::LeiauteXsd::Carrega(QStringLiteral("cte-PL_CTe_400/cte_v4.00.xsd"));
    const test::LeiauteXsd rodo = test::LeiauteXsd::Carrega(QStringLiteral("cte-PL_CTe_400/cteModalRodoviario_v4.00.xsd"));
    banco->execute(QStringLiteral("UPDATE tulva_nfe.parametros SET envia_hash_resp_tecnico = 1 WHERE codigo_empresa = 921"));
    const CsrtImplantado csrt;
    QStringList faltas;
    for (const TCTe& t : gera({701, 704, 705, 706, 707})) {
        for (const QString& linha : t.CTe) {
            if (!linha.contains(u'=') || linha.startsWith(U("emaildestinatario="))) continue; // keyword lines, server instruction
            const QString nome = linha.section(u'=', 0, 0);
            const QString valor = linha.section(u'=', 1);
            const QString tag = test::TagTx2(nome);
            if (!cte.declara(tag) && !rodo.declara(tag)) {
                faltas << QString::number(t.id_cte) + U(" ") + nome + U(": not in the layout");
                continue;
            }
            const QString a = cte.declara(tag) ? cte.recusa(tag, valor) : QString();
            const QString b = rodo.declara(tag) ? rodo.recusa(tag, valor) : QString();
            const bool aceita = (cte.declara(tag) && a.isEmpty()) || (rodo.declara(tag) && b.isEmpty());
            if (!aceita) faltas << QString::number(t.id_cte) + U(" ") + nome + U("=") + valor + U(": ") + a + b;
        }
    }
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
}

// Every 4.00 text assembled into the layout's XML and validated against cte_v4.00.xsd (its road
// modal against cteModalRodoviario_v4.00.xsd): the required groups and elements, the values'
// forms. What the emission server's text prescribes and the layout refuses is listed here, once.
TEST_F(TextoCTeTest, The400TextsAssembleIntoXmlTheLayoutAccepts)
{
    const QString moto = U("the main block's driver (xNome_354, cpf_355) goes in every layout, as the server's text "
                           "prescribes; the 4.00 road modal has no driver (the drivers go as observations too)");
    const QString componentes = U("a complement's components (compComp) go in every layout; the 4.00 complement "
                                  "group holds only the complemented key");
    const QString chave = U("each complemented CT-e goes as chave_467 in every layout, the CT-e's own complemented "
                            "key in a block of its own from 4.00 on; the 4.00 group names its key chCTe");
    const std::vector<test::DesvioTx2> desvios = {
        {U("the layout has no infCte/infCTeNorm/infModal/rodo/moto"), moto},
        {U("the layout has no infCte/infCteComp/vPresComp/compComp"), componentes},
        {U("inside block compComp,"), componentes},
        {U("\"chave_467="), chave},
        {U("infCteComp': Missing child element(s). Expected is ( {http://www.portalfiscal.inf.br/cte}chCTe )"), chave},
    };
    banco->execute(QStringLiteral("UPDATE tulva_nfe.parametros SET envia_hash_resp_tecnico = 1 WHERE codigo_empresa = 921"));
    const CsrtImplantado csrt;
    QList<int> usados;
    for (const TCTe& t : gera({701, 704, 705, 706, 707}))
        EXPECT_EQ(test::ErrosXmlTx2(t.CTe, test::FamiliaCTe(), U("cte-PL_CTe_400/cte_v4.00.xsd"), desvios, {}, &usados)
                      .join(u'\n')
                      .toStdString(),
                  "")
            << t.id_cte;
    // Every listed deviation is still met: none outlives its cause.
    for (int i = 0; i < int(desvios.size()); ++i) EXPECT_TRUE(usados.contains(i)) << desvios[i].trecho.toStdString();

    // The validation finds what a text lacks: 707 without its cargo rows has no infQ, which the
    // layout requires.
    banco->execute(QStringLiteral("DELETE FROM tulva_fis.cte_carga WHERE id_cte = 707"));
    const QString erros = test::ErrosXmlTx2(gera({707}).at(0).CTe, test::FamiliaCTe(), U("cte-PL_CTe_400/cte_v4.00.xsd"),
                                            desvios)
                              .join(u'\n');
    EXPECT_TRUE(erros.contains(U("infQ"))) << erros.toStdString();
}

TEST_F(TextoCTeTest, HashOfThePublishedExampleThroughTheCTe)
{
    banco->execute(QStringLiteral("UPDATE tulva_nfe.parametros SET envia_hash_resp_tecnico = 1 WHERE codigo_empresa = 921"));
    banco->execute(QStringLiteral(
        "UPDATE tulva_fis.cte SET chave_acesso = '41180678393592000146558900000006041028190697' WHERE id_cte = 701"));
    {
        const CsrtImplantado csrt;
        const QStringList t = gera({701, 702}).at(0).CTe;
        EXPECT_EQ(Campo(t, "idcsrt_475"), U("001")); // the layout's three digits
        EXPECT_EQ(Campo(t, "hashcsrt_476"), U("aWv6LeEM4X6u4+qBI2OYZ8grigw="));
    }
    // Without a CSRT deployed no hash goes, never an empty one.
    const QStringList t = gera({701}).at(0).CTe;
    EXPECT_TRUE(Campo(t, "hashcsrt_476").isNull());
}

TEST_F(TextoCTeTest, BatchHeaderOnlyOutsideLayout400AndAKeylessCTeRefused)
{
    QStringList quatro;
    const qint64 n = GerarCTeNumeroLote(quatro, *banco, 921);
    EXPECT_TRUE(quatro.isEmpty());
    banco->execute(QStringLiteral("UPDATE tulva_nfe.parametros SET versao_cte_modal = '3.00 ' WHERE codigo_empresa = 921"));
    QStringList tres;
    const qint64 m = GerarCTeNumeroLote(tres, *banco, 921);
    EXPECT_GT(m, n);
    EXPECT_EQ(tres, (QStringList{U("incluirenviCTe"), U("idLote=") + QString::number(m), U("versao=3.00 "),
                                 U("salvarenviCTe")}));

    banco->execute(QStringLiteral("UPDATE tulva_fis.cte SET chave_acesso = '   ' WHERE id_cte = 702"));
    TextoCTe texto(*banco, {702});
    TCTe c;
    c.id_cte = 702;
    try {
        texto.gerarTX2CTe(c);
        ADD_FAILURE() << "a CT-e without key was built";
    } catch (const platform::Error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), U("Atenção! A Chave de acesso não foi gerada corretamente!"));
    }
    EXPECT_TRUE(c.CTe.isEmpty());
}

TEST_F(TextoCTeTest, PreSendChecksReadTheCTeRows)
{
    struct Caso {
        const char* nome;
        const char* sql; // the difference from the seed
        qint64 cte;
        QStringList erros;
        bool semVeiculo;
    };
    const QString p = U("ERRO TAG CTe 703");
    const Caso casos[] = {
        {"seed", "SELECT 1", 703, {}, false},
        {"capacity of 7", "UPDATE tulva_fis.cte_veiculo SET capacidade_kg = '1234567' WHERE id_cte_veiculo = 8", 703,
         {p + U(".O campo Capacidade (KG) do Veículo CCC3C33 ultrapassou 6 caracteres.")}, false},
        {"owner state", "UPDATE tulva_fis.cte_veiculo SET proprietario_uf = 'S' WHERE id_cte_veiculo = 8", 703,
         {p + U(".O campo UF do Proprietário do Veículo CCC3C33 está incorreto.")}, false},
        {"CST 20 at 0.00", "UPDATE tulva_fis.cte SET icms_reducao = 0, icms_cst = '20' WHERE id_cte = 703", 703,
         {p + U(".O campo Alíquota Redução ICMS deverá ser preenchido.")}, false},
        {"CST 00 without value", "UPDATE tulva_fis.cte SET icms_valor = NULL WHERE id_cte = 701", 701,
         {U("ERRO TAG CTe 701.O campo Valor Imposto ICMS deverá ser preenchido.")}, false},
        {"no vehicle", "DELETE FROM tulva_fis.cte_veiculo WHERE id_cte = 704", 704, {}, true},
    };
    for (const Caso& c : casos) {
        banco->execute(QStringLiteral("SAVEPOINT caso"));
        banco->execute(QString::fromUtf8(c.sql));
        const ChecagemCTe r = validarTagsCTe(*banco, QString::number(c.cte), c.cte);
        EXPECT_EQ(r.erros, c.erros) << c.nome;
        EXPECT_EQ(!r.avisoSemVeiculo.isEmpty(), c.semVeiculo) << c.nome;
        banco->execute(QStringLiteral("ROLLBACK TO SAVEPOINT caso"));
    }
}

// A batch's checks are read at once: each CT-e gets its own vehicles and main row, in the list's
// order whatever the rows' order, and the same findings as when checked alone.
TEST_F(TextoCTeTest, PreSendChecksOfABatchKeepEachCTeApart)
{
    banco->execute(QStringLiteral("UPDATE tulva_fis.cte_veiculo SET capacidade_kg = '1234567' WHERE id_cte_veiculo = 8"));
    banco->execute(QStringLiteral("UPDATE tulva_fis.cte_veiculo SET uf = 'XX' WHERE id_cte_veiculo = 3"));
    banco->execute(QStringLiteral("UPDATE tulva_fis.cte SET icms_valor = NULL WHERE id_cte = 701"));
    banco->execute(QStringLiteral("DELETE FROM tulva_fis.cte_veiculo WHERE id_cte = 704"));
    struct Caso {
        qint64 cte;
        const char* rotulo;
        QStringList erros;
        bool semVeiculo;
    };
    const Caso casos[] = {
        {704, "n704", {}, true},
        {703, "n703", {U("ERRO TAG CTe n703.O campo Capacidade (KG) do Veículo CCC3C33 ultrapassou 6 caracteres.")}, false},
        {999999, "nenhum", {}, true},
        {702, "n702", {}, false},
        {701, "n701",
         {U("ERRO TAG CTe n701.O campo UF Placa do Veículo AAA1A03 está incorreto."),
          U("ERRO TAG CTe n701.O campo Valor Imposto ICMS deverá ser preenchido.")},
         false},
    };
    std::vector<CTeAChecar> lista;
    for (const Caso& c : casos) lista.push_back({c.cte, QString::fromUtf8(c.rotulo)});
    const std::vector<ChecagemCTe> r = validarTagsCTe(*banco, lista);
    ASSERT_EQ(r.size(), std::size(casos));
    for (size_t i = 0; i < r.size(); ++i) {
        const Caso& c = casos[i];
        EXPECT_EQ(r[i].erros, c.erros) << c.cte;
        EXPECT_EQ(!r[i].avisoSemVeiculo.isEmpty(), c.semVeiculo) << c.cte;
        const ChecagemCTe so = validarTagsCTe(*banco, QString::fromUtf8(c.rotulo), c.cte);
        EXPECT_EQ(so.erros, r[i].erros) << c.cte;
        EXPECT_EQ(so.avisoSemVeiculo, r[i].avisoSemVeiculo) << c.cte;
    }
    EXPECT_TRUE(validarTagsCTe(*banco, std::vector<CTeAChecar>{}).empty());
}
