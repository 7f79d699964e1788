// The supplier document read without window or database: the hand-written fixtures (valid against
// their packages where the repository has one) through the hardened reader, the header of an NF-e
// and a CT-e in the three generations, volumes, titles, service components, referenced documents,
// the key's slices, and the five tax-group readers over every variant.
#include "entry_notes/xml_import/GruposImposto.h"
#include "entry_notes/xml_import/LeituraDocumento.h"
#include "platform/Error.h"
#include "platform/XmlSchema.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace tulva;
using namespace tulva::entry_notes::xml_import;
using platform::SupplierDocumentKind;

namespace {

// A function that returns a value cannot use the ASSERT macros, so a file that will not open is
// recorded as a failure and the caller goes on with empty bytes. The folder comes from the
// TULVA_XML_FIXTURES macro, a string literal joined to the slash at compile time.
QByteArray Fixture(const char* nome)
{
    QFile f(QStringLiteral(TULVA_XML_FIXTURES "/") + QString::fromLatin1(nome));
    if (!f.open(QIODevice::ReadOnly)) ADD_FAILURE() << "no fixture " << nome;
    return f.readAll();
}

// Each file goes through three steps: validation against its schema where one is named, the reader
// with its schema, key and text, and the signature's place and references inside the document
// element. The signature is compared by what it declares; no digest is calculated here.
TEST(LeituraDocumento, TheFixturesAreValidSignedAndReadByTheHardenedReader)
{
    const struct {
        const char* arquivo;
        SupplierDocumentKind tipo;
        const char* esquema; // empty: a layout without its package here
        const char* chave;
    } casos[] = {
        {"nfe400_regime_normal.xml", SupplierDocumentKind::NFe, "nfe-PL_009_V4/procNFe_v4.00.xsd", "50261211222333000181550010000006011000006015"},
        {"nfe400_simples_cpf.xml", SupplierDocumentKind::NFe, "nfe-PL_009_V4/procNFe_v4.00.xsd", "50261200012345678909558900000000771000000775"},
        {"nfe310.xml", SupplierDocumentKind::NFe, "nfe-PL_009_V4/procNFe_v3.10.xsd", "50160511222333000181550010000003101000003108"},
        {"nfe200.xml", SupplierDocumentKind::NFe, "", "50120311222333000181550010000002001000002008"},
        {"cte400_normal.xml", SupplierDocumentKind::CTe, "cte-PL_CTe_400/procCTe_v4.00.xsd", "35261212345678000195570010000007021000007024"},
        {"cte400_complemento.xml", SupplierDocumentKind::CTe, "cte-PL_CTe_400/procCTe_v4.00.xsd", "35261212345678000195570010000007031000007030"},
        {"cte400_icms00.xml", SupplierDocumentKind::CTe, "cte-PL_CTe_400/procCTe_v4.00.xsd", "35261212345678000195570010000007041000007045"},
        {"cte400_icms20.xml", SupplierDocumentKind::CTe, "cte-PL_CTe_400/procCTe_v4.00.xsd", "35261212345678000195570010000007051000007050"},
        {"cte400_icms45.xml", SupplierDocumentKind::CTe, "cte-PL_CTe_400/procCTe_v4.00.xsd", "35261212345678000195570010000007061000007066"},
        {"cte400_icms60.xml", SupplierDocumentKind::CTe, "cte-PL_CTe_400/procCTe_v4.00.xsd", "35261212345678000195570010000007071000007071"},
        {"cte400_icmssn.xml", SupplierDocumentKind::CTe, "cte-PL_CTe_400/procCTe_v4.00.xsd", "35261212345678000195570010000007081000007087"},
        {"cte300.xml", SupplierDocumentKind::CTe, "", "35190712345678000195570010000003001000003009"},
        {"cte200.xml", SupplierDocumentKind::CTe, "", "35140212345678000195570010000002001000002000"},
        {"cte104.xml", SupplierDocumentKind::CTe, "", "35110812345678000195570010000001041000001046"},
    };
    for (const auto& c : casos) {
        const QByteArray texto = Fixture(c.arquivo);
        // Tests the first character, so a row with an empty schema name skips validation. The
        // reader is still called for that row and must then report an empty schema too.
        if (*c.esquema) {
            // schemaErrors returns its findings as text, so an empty result means valid, and a
            // failure prints the findings themselves.
            EXPECT_EQ(platform::schemaErrors(texto, QString::fromLatin1(c.esquema)), QString()) << c.arquivo;
        }
        const platform::SupplierDocument lido = platform::readSupplierDocument(texto, c.tipo);
        EXPECT_EQ(lido.schema, QString::fromLatin1(c.esquema)) << c.arquivo;
        // The key is the bare 44 digits. The prefix "NFe" or "CTe" belongs to the document's Id
        // and comes back further down, in the signature's reference.
        EXPECT_EQ(lido.key, QString::fromLatin1(c.chave)) << c.arquivo;
        // The text must come back byte for byte as it was read, with no reformatting by the
        // reader.
        EXPECT_EQ(lido.text, texto) << c.arquivo;
        // The enveloped signature over the document's own Id.
        const platform::XmlElement doc = lido.document->root().child(c.tipo == SupplierDocumentKind::NFe ? "NFe" : "CTe");
        const platform::XmlElement assinatura = doc.child("Signature");
        // Stops the test here, because the reads below need the element. This also leaves out the
        // rows still to come, so a missing signature has to be settled before the later files are
        // checked.
        ASSERT_FALSE(assinatura.isNull()) << c.arquivo;
        // The reference is a fragment pointing at the signed element's Id: "#", the kind's prefix
        // and the key, for example "#CTe" followed by the 44 digits.
        EXPECT_EQ(assinatura.child("SignedInfo/Reference").attribute("URI"),
                  QStringLiteral("#") + (c.tipo == SupplierDocumentKind::NFe ? QStringLiteral("NFe") : QStringLiteral("CTe")) + QString::fromLatin1(c.chave))
            << c.arquivo;
        EXPECT_EQ(assinatura.child("SignedInfo/SignatureMethod").attribute("Algorithm"), QStringLiteral("http://www.w3.org/2000/09/xmldsig#rsa-sha1"));
    }
}

// Parses a fixture and reads it in the given generation. The generation comes from the caller and
// is not worked out from the file, which lets tests read one file in several forms. The vector
// holds pointers, so when it grows the parsed documents stay where they are and elements taken
// from them remain valid.
DocumentoLido Le(const char* arquivo, TipoDocumento tipo, Geracao geracao)
{
    static std::vector<std::unique_ptr<platform::XmlDocument>> lidos; // the elements live while the test program does
    lidos.push_back(std::make_unique<platform::XmlDocument>(Fixture(arquivo)));
    return leDocumento(lidos.back()->root(), tipo, geracao);
}

TEST(LeituraDocumento, TheHeaderOfEachKindAndGeneration)
{
    using C = CabecalhoDocumento;
    // For NF-e, layout 4.00 is read as V3, 3.10 as V2 and 2.00 as V1; the CT-e files below go
    // 4.00, 2.00 and 1.04 in the same order.
    const DocumentoLido nfe = Le("nfe400_regime_normal.xml", TipoDocumento::NFe, Geracao::V3);
    const DocumentoLido cpf = Le("nfe400_simples_cpf.xml", TipoDocumento::NFe, Geracao::V3);
    const DocumentoLido nfe310 = Le("nfe310.xml", TipoDocumento::NFe, Geracao::V2);
    const DocumentoLido nfe200 = Le("nfe200.xml", TipoDocumento::NFe, Geracao::V1);
    // The older layouts with a person as issuer: the oldest form reads emit/CNPJ only.
    auto porCpf = [](const char* arquivo, Geracao g) {
        QByteArray texto = Fixture(arquivo);
        // The text must match the fixture exactly, tags included: if the file's issuer changes,
        // nothing is replaced and the two cases for a person would see the company's CNPJ.
        texto.replace("<emit><CNPJ>11222333000181</CNPJ>", "<emit><CPF>12345678909</CPF>");
        // This document ends with the call, unlike those kept by Le, so the table below takes
        // nothing but header strings from these two results.
        const platform::XmlDocument d(texto);
        return leDocumento(d.root(), TipoDocumento::NFe, g);
    };
    const DocumentoLido nfe200cpf = porCpf("nfe200.xml", Geracao::V1);
    const DocumentoLido nfe310cpf = porCpf("nfe310.xml", Geracao::V2);
    const DocumentoLido cte = Le("cte400_normal.xml", TipoDocumento::CTe, Geracao::V3);
    const DocumentoLido cte200 = Le("cte200.xml", TipoDocumento::CTe, Geracao::V2);
    const DocumentoLido cte104 = Le("cte104.xml", TipoDocumento::CTe, Geracao::V1);
    // Each row names a header field through a pointer to member, so one loop can compare any field
    // of any document. The documents are held by reference and must outlive the table. The NF-e
    // amounts fit together: 3180.00 - 10.00 + 5.00 + 25.00 + 68.70 + 62.50 = 3331.20. An expected
    // "0" and an expected empty text are different results: the CT-e in V3 fills "0" for values it
    // does not have, such as ValorIPINota, while in V1 that field stays empty.
    const struct {
        const char* caso;
        const DocumentoLido& doc;
        QString C::*campo;
        const char* esperado;
    } casos[] = {
        {"NF-e", nfe, &C::CNPJEmitente, "11222333000181"},
        {"NF-e", nfe, &C::CNPJDestinatario, "98765432000110"},
        {"NF-e", nfe, &C::ChaveAcessoNFe, "NFe50261211222333000181550010000006011000006015"},
        {"NF-e", nfe, &C::DataEmissao, "10/12/2026"},
        {"NF-e", nfe, &C::NumeroNota, "601"},
        {"NF-e", nfe, &C::Serie, "1"},
        {"NF-e", nfe, &C::Especie, "55"},
        {"NF-e", nfe, &C::ValorTotal, "3331.20"},
        {"NF-e", nfe, &C::TotalProdutos, "3180.00"},
        {"NF-e", nfe, &C::Descontos, "10.00"},
        {"NF-e", nfe, &C::DespesasAcessorias, "5.00"},
        {"NF-e", nfe, &C::ValorFrete, "25.00"},
        {"NF-e", nfe, &C::SubstituicaoICMS, "68.70"},
        {"NF-e", nfe, &C::ValorIPINota, "62.50"},
        {"NF-e", nfe, &C::ValorIPI, ""},
        {"NF-e", nfe, &C::valorServico, ""},
        {"NF-e", nfe, &C::PesoBruto, "2015.500"},   // 1520.500 + 495.000
        {"NF-e", nfe, &C::PesoLiquido, "1980.375"}, // 1500.250 + 480.125
        {"NF-e", nfe, &C::EspVol, "FARDO"},
        {"NF-e", nfe, &C::PlacaTransporte, "QAB1C23"},
        {"NF-e", nfe, &C::UFTransportadora, "MS"},
        {"NF-e", nfe, &C::UFIni, ""},
        {"NF-e de pessoa física", cpf, &C::CNPJEmitente, "12345678909"},
        {"NF-e de pessoa física", cpf, &C::Serie, "890"},
        {"NF-e sem volumes", cpf, &C::PesoBruto, ""},
        {"NF-e sem transportadora", cpf, &C::UFTransportadora, ""},
        {"NF-e 3.10", nfe310, &C::DataEmissao, "03/05/2016"},
        {"NF-e 3.10", nfe310, &C::ValorIPINota, "17.50"},
        {"NF-e 3.10, um volume", nfe310, &C::PesoBruto, "812.400"},
        {"NF-e 2.00", nfe200, &C::DataEmissao, "15/03/2012"},
        {"NF-e 2.00", nfe200, &C::ValorIPI, "17.50"},
        {"NF-e 2.00", nfe200, &C::ValorIPINota, ""},
        {"NF-e 2.00", nfe200, &C::CNPJEmitente, "11222333000181"},
        {"NF-e 2.00 de pessoa física: só o CNPJ", nfe200cpf, &C::CNPJEmitente, ""},
        {"NF-e 3.10 de pessoa física", nfe310cpf, &C::CNPJEmitente, "12345678909"},
        {"CT-e", cte, &C::CNPJEmitente, "12345678000195"},
        {"CT-e", cte, &C::CNPJDestinatario, "12345678909"},
        {"CT-e", cte, &C::ChaveAcessoNFe, "35261212345678000195570010000007021000007024"},
        {"CT-e", cte, &C::DataEmissao, "18/12/2026"},
        {"CT-e", cte, &C::NumeroNota, "702"},
        {"CT-e", cte, &C::Especie, "57"},
        {"CT-e", cte, &C::ValorTotal, "2800.00"},
        {"CT-e", cte, &C::valorServico, "2800.00"},
        {"CT-e", cte, &C::TotalProdutos, "0"},
        {"CT-e", cte, &C::ValorIPINota, "0"},
        {"CT-e", cte, &C::ValorIPI, "0"},
        {"CT-e", cte, &C::PesoBruto, "0"},
        {"CT-e", cte, &C::EspVol, "0"},
        {"CT-e", cte, &C::PlacaTransporte, ""},
        {"CT-e", cte, &C::cMunicipioOrigem, "3550308"},
        {"CT-e", cte, &C::cMunicipioDestino, "3106200"},
        {"CT-e", cte, &C::UFIni, "SP"},
        {"CT-e", cte, &C::UFFim, "MG"},
        {"CT-e", cte, &C::CNPJTipoCTe, ""},
        {"CT-e 2.00", cte200, &C::UFFim, "MG"},
        {"CT-e 2.00", cte200, &C::CNPJTipoCTe, ""},
        {"CT-e 1.04", cte104, &C::UFIni, ""},
        {"CT-e 1.04", cte104, &C::cMunicipioOrigem, ""},
        {"CT-e 1.04", cte104, &C::CNPJTipoCTe, "Tomador"},
        {"CT-e 1.04", cte104, &C::CNPJEmitenteCTe, "44555666000133"},
        {"CT-e 1.04", cte104, &C::ValorIPINota, ""},
    };
    // The two IPI fields depend on the generation: V1 puts the NF-e's total in ValorIPI, V2 and V3
    // put it in ValorIPINota, and the other field stays empty. Expected texts go through fromUtf8,
    // and the case name with the value identifies the row, since many rows share a name.
    for (const auto& c : casos) EXPECT_EQ(c.doc.cabecalho.*c.campo, QString::fromUtf8(c.esperado)) << c.caso << " " << c.esperado;

    // A CT-e whose Id is not 47 characters keeps it as written; a missing emission date reads "//".
    QByteArray texto = Fixture("cte400_normal.xml");
    // Both replacements change the same bytes in place. The first makes the Id 48 characters long,
    // one more than "CTe" and 44 digits; the second takes the emission date out altogether.
    texto.replace("Id=\"CTe", "Id=\"CTeX").replace("<dhEmi>2026-12-18T10:30:00-03:00</dhEmi>", "");
    const platform::XmlDocument alterado(texto);
    const DocumentoLido estranho = leDocumento(alterado.root(), TipoDocumento::CTe, Geracao::V3);
    // With the usual 47 characters the CT-e's prefix is dropped and the bare key remains, as the
    // table above expects. At 48 the Id comes through whole, prefix included.
    EXPECT_EQ(estranho.cabecalho.ChaveAcessoNFe, QStringLiteral("CTeX35261212345678000195570010000007021000007024"));
    // The date is put together as day, month and year with slashes between them, so with no source
    // text just the two slashes are left.
    EXPECT_EQ(estranho.cabecalho.DataEmissao, QStringLiteral("//"));
}

// Covers the lists that hang off the header and checks them against it: instalments against the
// note's total and components against the service value. The size assertions come first so that
// indexing cannot run past the end.
TEST(LeituraDocumento, VolumesTitlesComponentsAndTheTaker)
{
    const DocumentoLido nfe = Le("nfe400_regime_normal.xml", TipoDocumento::NFe, Geracao::V3);
    ASSERT_EQ(nfe.volumes.size(), 2u);
    EXPECT_EQ(nfe.volumes[0].especie, QStringLiteral("CAIXA"));
    // Volumes keep document order. This second net weight and the first, 1500.250, give the
    // header's 1980.375.
    EXPECT_EQ(nfe.volumes[1].pesoLiquido, QStringLiteral("480.125"));
    EXPECT_EQ(nfe.fatura.numero, QStringLiteral("601"));
    EXPECT_EQ(nfe.fatura.valorLiquido, QStringLiteral("3331.20"));
    ASSERT_EQ(nfe.duplicatas.size(), 3u);
    // The instalments add up to the note's total.
    double soma = 0;
    for (const Duplicata& d : nfe.duplicatas) soma += d.valor.toDouble();
    // The texts are added as doubles, so the comparison allows half a cent for binary rounding; a
    // real difference of one cent still fails.
    EXPECT_NEAR(soma, nfe.cabecalho.ValorTotal.toDouble(), 0.005);
    EXPECT_EQ(nfe.duplicatas[2].numero, QStringLiteral("003"));
    // The due date stays in the document's own year-month-day form, unlike the header's emission
    // date, which is turned into day/month/year.
    EXPECT_EQ(nfe.duplicatas[2].vencimento, QStringLiteral("2027-03-10"));
    // A note without instalments gives an empty list, not one blank entry.
    EXPECT_TRUE(Le("nfe400_simples_cpf.xml", TipoDocumento::NFe, Geracao::V3).duplicatas.empty());

    const DocumentoLido cte = Le("cte400_normal.xml", TipoDocumento::CTe, Geracao::V3);
    ASSERT_EQ(cte.componentes.size(), 3u);
    double componentes = 0;
    for (const ComponentePrestacao& c : cte.componentes) componentes += c.valor.toDouble();
    // The three components, toll included, must add up to the service value of 2800.00.
    EXPECT_NEAR(componentes, cte.cabecalho.valorServico.toDouble(), 0.005);
    EXPECT_EQ(cte.componentes[1].nome, QStringLiteral("PEDAGIO"));

    // The oldest form's taker over toma03, toma3 and toma4.
    const struct {
        const char* de;
        const char* para;
        const char* tipo;
        const char* cnpj;
    } tomadores[] = {
        {"<toma3><toma>0</toma></toma3>", "<toma03><toma>0</toma></toma03>", "Remetente", "22333444000105"},
        {"<toma3><toma>0</toma></toma3>", "<toma3><toma>3</toma></toma3>", "Destinatario", ""}, // the receiver is a person
        {"<toma3><toma>0</toma></toma3>", "<toma03><toma>1</toma></toma03>", "Expedidor", ""},
        {"<toma3><toma>0</toma></toma3>", "<toma03><toma>7</toma></toma03>", "Remetente", "22333444000105"},
    };
    // Each row rewrites the taker element of the same CT-e and reads it as V1, the form that fills
    // these two fields. Code 0 takes the sender and its CNPJ, 1 the dispatcher, 3 the receiver; 7,
    // a code outside the known ones, falls back to the sender. A party without a CNPJ leaves the
    // number empty but keeps the role's name.
    for (const auto& t : tomadores) {
        QByteArray texto = Fixture("cte400_normal.xml");
        texto.replace(t.de, t.para);
        const platform::XmlDocument d(texto);
        // The header is copied out of the result because the parsed document lasts only for this
        // pass of the loop.
        const CabecalhoDocumento c = leDocumento(d.root(), TipoDocumento::CTe, Geracao::V1).cabecalho;
        EXPECT_EQ(c.CNPJTipoCTe, QString::fromLatin1(t.tipo)) << t.para;
        EXPECT_EQ(c.CNPJEmitenteCTe, QString::fromLatin1(t.cnpj)) << t.para;
    }
}

TEST(LeituraDocumento, TheKeySlicesAndTheReferencedDocuments)
{
    // The nine slices use up the 44 digits in order: 2 for uf, 4 for anoMes, 14 for cnpj, 2 for
    // modelo, 3 for serie, 9 for numero, 1 for tipoEmissao, 8 for codigo and 1 for digito. Here
    // 35, 2612, 22333444000105, 55, 002, 000005502, 1, 00005502 and 0.
    const FatiasChave f = fatiasChave(QStringLiteral("35261222333444000105550020000055021000055020"));
    EXPECT_EQ(f.uf, QStringLiteral("35"));
    EXPECT_EQ(f.anoMes, QStringLiteral("2612"));
    EXPECT_EQ(f.cnpj, QStringLiteral("22333444000105"));
    EXPECT_EQ(f.modelo, QStringLiteral("55"));
    EXPECT_EQ(f.serie, QStringLiteral("002"));
    EXPECT_EQ(f.numero, QStringLiteral("000005502"));
    EXPECT_EQ(f.tipoEmissao, QStringLiteral("1"));
    EXPECT_EQ(f.codigo, QStringLiteral("00005502"));
    EXPECT_EQ(f.digito, QStringLiteral("0"));

    using O = DocumentoReferenciado::Origem;
    const DocumentoLido cte = Le("cte400_normal.xml", TipoDocumento::CTe, Geracao::V3);
    ASSERT_EQ(cte.referenciados.size(), 2u);
    EXPECT_EQ(cte.referenciados[0].chave, QStringLiteral("35261222333444000105550010000055011000055019"));
    EXPECT_EQ(cte.referenciados[1].chave, QStringLiteral("35261222333444000105550020000055021000055020"));
    EXPECT_EQ(cte.referenciados[1].origem, O::NFe);
    // Series and number are cut from the key, so they keep its leading zeros: "002" and
    // "000005502", not "2" and "5502".
    EXPECT_EQ(cte.referenciados[1].serie, QStringLiteral("002"));
    EXPECT_EQ(cte.referenciados[1].nota, QStringLiteral("000005502"));
    EXPECT_EQ(cte.referenciados[1].modelo, QStringLiteral("55"));
    EXPECT_EQ(cte.referenciados[1].especie, QStringLiteral("NFe"));
    // The key carries a year and month but no day, and no amount, so the date and value of a
    // document known by its key alone stay empty.
    EXPECT_EQ(cte.referenciados[1].dataEmissao, QString());
    EXPECT_EQ(cte.referenciados[1].valor, QString());

    // A complementary CT-e refers to the CT-e it completes; the key expected here is that of
    // cte400_normal.xml, and the species and model change to "CTe" and "57".
    const DocumentoLido comp = Le("cte400_complemento.xml", TipoDocumento::CTe, Geracao::V3);
    ASSERT_EQ(comp.referenciados.size(), 1u);
    EXPECT_EQ(comp.referenciados[0].origem, O::CTeComplementado);
    EXPECT_EQ(comp.referenciados[0].chave, QStringLiteral("35261212345678000195570010000007021000007024"));
    EXPECT_EQ(comp.referenciados[0].especie, QStringLiteral("CTe"));
    EXPECT_EQ(comp.referenciados[0].modelo, QStringLiteral("57"));

    // The older forms: the paper notes with their own values, then the NF-e by key.
    for (Geracao g : {Geracao::V2, Geracao::V1}) {
        // The expectations are the same for V2 and V1, so both generations run through one body.
        const DocumentoLido antigo = Le("cte200.xml", TipoDocumento::CTe, g);
        ASSERT_EQ(antigo.referenciados.size(), 2u);
        const DocumentoReferenciado& nf = antigo.referenciados[0];
        EXPECT_EQ(nf.origem, O::NotaPapel);
        // A paper note has no key. Its series, number, date and value come from its own elements,
        // so the series reads "2" without padding and the date and value are filled.
        EXPECT_EQ(nf.chave, QString());
        EXPECT_EQ(nf.dataEmissao, QStringLiteral("10/02/2014"));
        EXPECT_EQ(nf.serie, QStringLiteral("2"));
        EXPECT_EQ(nf.nota, QStringLiteral("4512"));
        EXPECT_EQ(nf.modelo, QStringLiteral("01"));
        EXPECT_EQ(nf.valor, QStringLiteral("12000.00"));
        EXPECT_EQ(nf.especie, QStringLiteral("NF"));
        EXPECT_EQ(antigo.referenciados[1].especie, QStringLiteral("NFP"));
        const DocumentoLido comNFe = Le("cte300.xml", TipoDocumento::CTe, g);
        ASSERT_EQ(comNFe.referenciados.size(), 2u);
        EXPECT_EQ(comNFe.referenciados[0].especie, QStringLiteral("NFe"));
        // The older forms do not slice the key of an NF-e: the model repeats the species "NFe" and
        // the number stays empty, where V3 gives "55" and the nine digits.
        EXPECT_EQ(comNFe.referenciados[0].modelo, QStringLiteral("NFe"));
        EXPECT_EQ(comNFe.referenciados[0].nota, QString());
        // The reference to a completed CT-e is read in V3 only; through both older forms the same
        // file gives no referenced document.
        EXPECT_EQ(Le("cte400_complemento.xml", TipoDocumento::CTe, g).referenciados.size(), 0u);
    }
}

// One tax group as a document holds it, read by its reader.
ValoresImposto Grupo(ValoresImposto (*leitor)(const platform::XmlElement&), const QByteArray& grupo)
{
    // The group is wrapped in a throwaway root so the reader receives the group element itself, as
    // it would from a whole document. The parsed document ends with this function, and the values
    // go back to the caller as a result of their own.
    const platform::XmlDocument d("<r>" + grupo + "</r>");
    EXPECT_TRUE(d.info().wellFormed) << grupo.constData();
    return leitor(d.root().children().front());
}

// retornaICMSItem can also take a generation, as the end of the next test shows. This wrapper
// gives it the one-argument signature that Grupo's function pointer asks for.
ValoresImposto ICMSItem(const platform::XmlElement& e) { return retornaICMSItem(e); }

TEST(GruposImposto, EveryVariantOfTheNFeICMS)
{
    // Shared fragments for the substitution and the issuer's own tax. The rates, bases and
    // reductions differ between the two, so values read into the wrong one of those slots show up
    // in the comparison.
    const QByteArray st = "<modBCST>4</modBCST><pRedBCST>15.00</pRedBCST><vBCST>200.00</vBCST><pICMSST>18.00</pICMSST><vICMSST>12.00</vICMSST>";
    const QByteArray proprio = "<modBC>3</modBC><vBC>100.00</vBC><pICMS>12.00</pICMS><vICMS>12.00</vICMS>";
    // The situation joins origin and CST, so origin 2 with CST 60 gives "260", while a CSOSN
    // stands alone without the origin. The same "102" can therefore come from ICMS02 with origin 1
    // or from CSOSN 102. Slots not listed in a row are empty strings and are compared too, so a
    // short row also demands that nothing else was filled: the single-phase groups 02, 15, 53 and
    // 61 give their situation and none of their amounts.
    const struct {
        QByteArray grupo;
        ValoresImposto esperado; // situação, alíquota, base, valor, alíq. ST, base ST, valor ST, red. ST, red.
    } casos[] = {
        {"<ICMS><ICMS00><orig>0</orig><CST>00</CST>" + proprio + "</ICMS00></ICMS>", {"000", "12.00", "100.00", "12.00"}},
        {"<ICMS><ICMS02><orig>1</orig><CST>02</CST><qBCMono>10.0000</qBCMono><adRemICMS>1.1200</adRemICMS><vICMSMono>11.20</vICMSMono></ICMS02></ICMS>", {"102"}},
        {"<ICMS><ICMS10><orig>0</orig><CST>10</CST>" + proprio + st + "</ICMS10></ICMS>", {"010", "12.00", "100.00", "12.00", "18.00", "200.00", "12.00", "15.00"}},
        {"<ICMS><ICMS15><orig>0</orig><CST>15</CST><qBCMono>1.0000</qBCMono></ICMS15></ICMS>", {"015"}},
        {"<ICMS><ICMS20><orig>0</orig><CST>20</CST><modBC>3</modBC><pRedBC>41.18</pRedBC><vBC>58.82</vBC><pICMS>12.00</pICMS><vICMS>7.06</vICMS></ICMS20></ICMS>",
         {"020", "12.00", "58.82", "7.06", "", "", "", "", "41.18"}},
        {"<ICMS><ICMS30><orig>0</orig><CST>30</CST>" + st + "</ICMS30></ICMS>", {"030", "", "", "", "18.00", "200.00", "12.00", "15.00"}},
        {"<ICMS><ICMS40><orig>0</orig><CST>40</CST><vICMSDeson>9.90</vICMSDeson><motDesICMS>9</motDesICMS></ICMS40></ICMS>", {"040", "", "", "9.90"}},
        {"<ICMS><ICMS51><orig>0</orig><CST>51</CST>" + proprio + "</ICMS51></ICMS>", {"051", "12.00", "100.00", "12.00"}},
        {"<ICMS><ICMS53><orig>0</orig><CST>53</CST><vICMSMonoDif>3.00</vICMSMonoDif></ICMS53></ICMS>", {"053"}},
        {"<ICMS><ICMS60><orig>2</orig><CST>60</CST><vBCSTRet>80.00</vBCSTRet><vICMSSTRet>9.60</vICMSSTRet></ICMS60></ICMS>", {"260"}},
        {"<ICMS><ICMS61><orig>0</orig><CST>61</CST><vICMSMonoRet>4.00</vICMSMonoRet></ICMS61></ICMS>", {"061"}},
        {"<ICMS><ICMS70><orig>0</orig><CST>70</CST><modBC>3</modBC><pRedBC>20.00</pRedBC><vBC>80.00</vBC><pICMS>12.00</pICMS><vICMS>9.60</vICMS>" + st + "</ICMS70></ICMS>",
         {"070", "12.00", "80.00", "9.60", "18.00", "200.00", "12.00", "15.00", "20.00"}},
        {"<ICMS><ICMS90><orig>0</orig><CST>90</CST>" + proprio + st + "</ICMS90></ICMS>", {"090", "12.00", "100.00", "12.00", "18.00", "200.00", "12.00", "15.00"}},
        {"<ICMS><ICMSPart><orig>0</orig><CST>10</CST><modBC>3</modBC><vBC>80.00</vBC><pRedBC>20.00</pRedBC><pICMS>12.00</pICMS><vICMS>9.60</vICMS>" + st +
             "<pBCOp>100.00</pBCOp><UFST>MS</UFST></ICMSPart></ICMS>",
         {"010", "12.00", "80.00", "9.60", "18.00", "200.00", "12.00", "15.00", "20.00"}},
        {"<ICMS><ICMSST><orig>0</orig><CST>41</CST><vBCSTRet>290.00</vBCSTRet><vICMSSTRet>49.30</vICMSSTRet><vBCSTDest>1.00</vBCSTDest><vICMSSTDest>2.00</vICMSSTDest></ICMSST></ICMS>",
         {"041", "", "290.00", "", "", "49.30"}},
        {"<ICMS><ICMSSN101><orig>0</orig><CSOSN>101</CSOSN><pCredSN>1.25</pCredSN><vCredICMSSN>5.63</vCredICMSSN></ICMSSN101></ICMS>", {"101", "1.25", "", "5.63"}},
        {"<ICMS><ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102></ICMS>", {"102"}},
        {"<ICMS><ICMSSN201><orig>0</orig><CSOSN>201</CSOSN><pCredSN>2.00</pCredSN><vCredICMSSN>3.00</vCredICMSSN>" + st + "</ICMSSN201></ICMS>", {"201", "2.00", "", "3.00"}},
        {"<ICMS><ICMSSN202><orig>0</orig><CSOSN>203</CSOSN>" + st + "</ICMSSN202></ICMS>", {"203"}},
        {"<ICMS><ICMSSN500><orig>0</orig><CSOSN>500</CSOSN><vBCSTRet>400.00</vBCSTRet><pST>17.00</pST><vICMSSTRet>68.00</vICMSSTRet></ICMSSN500></ICMS>",
         {"500", "", "400.00", "", "", "68.00"}},
        {"<ICMS><ICMSSN900><orig>0</orig><CSOSN>900</CSOSN>" + proprio + st + "</ICMSSN900></ICMS>", {"900", "12.00", "100.00", "12.00", "18.00", "200.00", "12.00", "15.00"}},
        {"<ICMS/>", {}},
        {"<ICMS><ICMS00><orig>0</orig></ICMS00></ICMS>", {}}, // no CST: not present
    };
    // The last two rows cover absence: an empty ICMS, and a group with an origin but no CST. Both
    // must equal a default result, so the origin alone is not reported as a situation.
    for (const auto& c : casos) EXPECT_EQ(Grupo(ICMSItem, c.grupo), c.esperado) << c.grupo.constData();

    // The older forms read seven slots: no reductions.
    const platform::XmlDocument d("<r>" + casos[11].grupo + "</r>");
    // Row 11 is the ICMS70 group, which fills all nine slots, so clearing the two reductions
    // leaves exactly the seven the older forms read. The index counts from the top of the table: a
    // row added above ICMS70 must move it here and in the document just parsed.
    ValoresImposto sete = casos[11].esperado;
    sete.reducao.clear();
    sete.reducaoST.clear();
    EXPECT_EQ(retornaICMSItem(d.root().children().front(), Geracao::V2), sete);
    EXPECT_EQ(retornaICMSItem(d.root().children().front(), Geracao::V1), sete);
}

// The CT-e situation is the bare CST, with no origin in front. These readers also have precedence
// and absence rules of their own, shown by small groups first and then by whole documents.
TEST(GruposImposto, TheCTeICMSAndTheIPIPISAndCOFINSVariants)
{
    // The reader is a column of the table, so the four taxes share one loop. Some rows fix choices
    // that are easy to lose: CT-e group 45 gives "0" in three slots where group 60 leaves them
    // empty; an IPI holding both IPITrib and IPINT takes the second and keeps none of the first's
    // amounts; a PIS or COFINS charged by quantity fills its value but leaves rate and base empty.
    const struct {
        ValoresImposto (*leitor)(const platform::XmlElement&);
        QByteArray grupo;
        ValoresImposto esperado;
    } casos[] = {
        {retornaICMSCTe, "<imp><ICMS><ICMS00><CST>00</CST><vBC>1500.00</vBC><pICMS>12.00</pICMS><vICMS>180.00</vICMS></ICMS00></ICMS></imp>", {"00", "12.00", "1500.00", "180.00"}},
        {retornaICMSCTe, "<imp><ICMS><ICMS20><CST>20</CST><pRedBC>20.00</pRedBC><vBC>1200.00</vBC><pICMS>12.00</pICMS><vICMS>144.00</vICMS></ICMS20></ICMS></imp>", {"20", "12.00", "1200.00", "144.00"}},
        {retornaICMSCTe, "<imp><ICMS><ICMS45><CST>40</CST></ICMS45></ICMS></imp>", {"40", "0", "0", "0"}},
        {retornaICMSCTe, "<imp><ICMS><ICMS60><CST>60</CST><vBCSTRet>100.00</vBCSTRet><vICMSSTRet>12.00</vICMSSTRet><pICMSSTRet>12.00</pICMSSTRet></ICMS60></ICMS></imp>", {"60"}},
        {retornaICMSCTe, "<imp><ICMS><ICMS90><CST>90</CST><pRedBC>20.00</pRedBC><vBC>2240.00</vBC><pICMS>12.00</pICMS><vICMS>268.80</vICMS><vCred>53.76</vCred></ICMS90></ICMS></imp>", {"90", "12.00", "2240.00", "268.80"}},
        {retornaICMSCTe, "<imp><ICMS><ICMSOutraUF><CST>90</CST><vBCOutraUF>270.00</vBCOutraUF><pICMSOutraUF>7.00</pICMSOutraUF><vICMSOutraUF>18.90</vICMSOutraUF></ICMSOutraUF></ICMS></imp>", {"90", "7.00", "270.00", "18.90"}},
        {retornaICMSCTe, "<imp><ICMS><ICMSSN><CST>90</CST><indSN>1</indSN></ICMSSN></ICMS></imp>", {"90"}},
        {retornaICMSCTe, "<imp/>", {}},
        {retornaIPIItem, "<IPI><cEnq>999</cEnq><IPITrib><CST>50</CST><vBC>350.00</vBC><pIPI>5.0000</pIPI><vIPI>17.50</vIPI></IPITrib></IPI>", {"50", "5.0000", "350.00", "17.50"}},
        {retornaIPIItem, "<IPI><cEnq>999</cEnq><IPINT><CST>53</CST></IPINT></IPI>", {"53"}},
        {retornaIPIItem, "<IPI><IPITrib><CST>50</CST><vBC>1.00</vBC><pIPI>5.00</pIPI><vIPI>0.05</vIPI></IPITrib><IPINT><CST>52</CST></IPINT></IPI>", {"52"}},
        {retornaIPIItem, "<IPI><cEnq>999</cEnq></IPI>", {}},
        {retornaPISItem, "<PIS><PISAliq><CST>01</CST><vBC>350.00</vBC><pPIS>1.6500</pPIS><vPIS>5.78</vPIS></PISAliq></PIS>", {"01", "1.6500", "350.00", "5.78"}},
        {retornaPISItem, "<PIS><PISNT><CST>06</CST></PISNT></PIS>", {"06"}},
        {retornaPISItem, "<PIS><PISOutr><CST>99</CST><vBC>450.00</vBC><pPIS>0.6500</pPIS><vPIS>2.93</vPIS></PISOutr></PIS>", {"99", "0.6500", "450.00", "2.93"}},
        {retornaPISItem, "<PIS><PISQtde><CST>03</CST><qBCProd>5.0000</qBCProd><vAliqProd>0.1200</vAliqProd><vPIS>0.60</vPIS></PISQtde></PIS>", {"03", "", "", "0.60"}},
        {retornaCOFINSItem, "<COFINS><COFINSAliq><CST>01</CST><vBC>350.00</vBC><pCOFINS>7.6000</pCOFINS><vCOFINS>26.60</vCOFINS></COFINSAliq></COFINS>", {"01", "7.6000", "350.00", "26.60"}},
        {retornaCOFINSItem, "<COFINS><COFINSNT><CST>04</CST></COFINSNT></COFINS>", {"04"}},
        {retornaCOFINSItem, "<COFINS><COFINSOutr><CST>49</CST><vBC>0.00</vBC><pCOFINS>0.0000</pCOFINS><vCOFINS>0.00</vCOFINS></COFINSOutr></COFINS>", {"49", "0.0000", "0.00", "0.00"}},
        {retornaCOFINSItem, "<COFINS><COFINSQtde><CST>03</CST><qBCProd>5.0000</qBCProd><vAliqProd>0.5500</vAliqProd><vCOFINS>2.75</vCOFINS></COFINSQtde></COFINS>", {"03", "", "", "2.75"}},
    };
    for (const auto& c : casos) EXPECT_EQ(Grupo(c.leitor, c.grupo), c.esperado) << c.grupo.constData();

    // Whole CT-e 4.00 documents, one ICMS group each, read through the document reader: the slots
    // carry the values written in each file, the ST slots of a CT-e stay empty.
    const struct {
        // In the files with a reduced base, the service value of 2800.00 less 20 percent gives
        // 2240.00, and 12 percent of that is 268.80. The file named icms45 expects "41", because
        // the situation is read from the CST inside the group and not from the group's name.
        const char* arquivo;
        ValoresImposto esperado;
    } documentos[] = {
        {"cte400_icms00.xml", {"00", "12.00", "2800.00", "336.00"}},
        {"cte400_icms20.xml", {"20", "12.00", "2240.00", "268.80"}},
        {"cte400_icms45.xml", {"41", "0", "0", "0"}},
        {"cte400_icms60.xml", {"60"}},
        {"cte400_normal.xml", {"90", "12.00", "2240.00", "268.80"}},
        {"cte400_complemento.xml", {"90", "7.00", "270.00", "18.90"}},
        {"cte400_icmssn.xml", {"90"}},
    };
    for (const auto& c : documentos) {
        // The CT-e tax must not depend on the generation, unlike the header and the referenced
        // documents, so each file is read in all three and compared with the same values.
        for (const Geracao g : {Geracao::V3, Geracao::V2, Geracao::V1})
            EXPECT_EQ(Le(c.arquivo, TipoDocumento::CTe, g).icmsCTe, c.esperado) << c.arquivo << " generation " << static_cast<int>(g);
    }
}

TEST(GruposImposto, TheItemsOfTheFixturesItemByItem)
{
    // Kept in a variable for the whole test, because the note's totals are read from its root
    // again after the items.
    const platform::SupplierDocument doc = platform::readSupplierDocument(Fixture("nfe400_regime_normal.xml"), SupplierDocumentKind::NFe);
    const std::vector<ItemDocumento> itens = leItens(doc.document->root(), Geracao::V3);
    // The loop below uses the item index on a table of six rows, so any other count has to stop
    // the test first.
    ASSERT_EQ(itens.size(), 6u);
    const struct {
        const char* icms;
        const char* reducao;
        const char* ipi;
        const char* valorIPI;
        const char* pis;
        const char* cofins;
    } esperados[] = {
        {"000", "", "50", "17.50", "01", "01"}, {"020", "41.1800", "53", "", "06", "06"}, {"270", "20.0000", "50", "45.00", "99", "99"},
        {"010", "20.0000", "52", "", "03", "03"}, {"060", "", "51", "", "04", "04"},       {"002", "", "", "", "04", "04"},
    };
    // nItem is the document's one-based number, hence i + 1, while the table and the failure
    // messages count from zero.
    for (size_t i = 0; i < itens.size(); ++i) {
        EXPECT_EQ(itens[i].nItem, QString::number(i + 1));
        // Origin and CST joined again, so "270" is origin 2 with CST 70.
        EXPECT_EQ(itens[i].icms.situacao, QString::fromLatin1(esperados[i].icms)) << i;
        EXPECT_EQ(itens[i].icms.reducao, QString::fromLatin1(esperados[i].reducao)) << i; // each item reads its own: the ICMSST and ICMS02 after a Part with 20 read none
        EXPECT_EQ(itens[i].ipi.situacao, QString::fromLatin1(esperados[i].ipi)) << i;
        // An item without taxed IPI has an empty value, not "0.00"; the two taxed ones carry 17.50
        // and 45.00.
        EXPECT_EQ(itens[i].ipi.valor, QString::fromLatin1(esperados[i].valorIPI)) << i;
        EXPECT_EQ(itens[i].pis.situacao, QString::fromLatin1(esperados[i].pis)) << i;
        EXPECT_EQ(itens[i].cofins.situacao, QString::fromLatin1(esperados[i].cofins)) << i;
    }
    // The IPI and PIS of the items add up to the note's totals.
    double ipi = 0, pis = 0;
    for (const ItemDocumento& i : itens) ipi += i.ipi.valor.toDouble(), pis += i.pis.valor.toDouble();
    EXPECT_NEAR(ipi, doc.document->root().text("NFe/infNFe/total/ICMSTot/vIPI").toDouble(), 0.005);
    EXPECT_NEAR(pis, doc.document->root().text("NFe/infNFe/total/ICMSTot/vPIS").toDouble(), 0.005);

    // The older layouts' items through their forms' readers: seven ICMS slots, no reductions,
    // where the newest form would read both.
    const struct {
        // The same nfe310.xml appears twice, as V2 and as V3. Only the second run fills the
        // reductions, with 20.0000 in both, which shows that the generation passed in decides this
        // and not the version of the file.
        const char* arquivo;
        Geracao geracao;
        const char* reducao;
        const char* reducaoST;
    } antigos[] = {
        {"nfe310.xml", Geracao::V2, "", ""}, {"nfe200.xml", Geracao::V1, "", ""}, {"nfe310.xml", Geracao::V3, "20.0000", "20.0000"},
    };
    for (const auto& c : antigos) {
        // The document read here is a temporary that ends with this statement, so the checks below
        // use just the text values held by the items.
        const std::vector<ItemDocumento> lidos =
            leItens(platform::readSupplierDocument(Fixture(c.arquivo), SupplierDocumentKind::NFe).document->root(), c.geracao);
        ASSERT_EQ(lidos.size(), 2u) << c.arquivo;
        EXPECT_EQ(lidos[0].icms.situacao, QStringLiteral("000")) << c.arquivo;
        // In this initializer the substitution's reduction comes before the own one, as in the
        // type. The amounts hold together: 17 percent of 360.00 is 61.20, and 17 percent of 486.00
        // is 82.62, which less 61.20 leaves the 21.42 of the substitution.
        EXPECT_EQ(lidos[1].icms, (ValoresImposto{"070", "17.00", "360.00", "61.20", "17.00", "486.00", "21.42",
                                                 QString::fromLatin1(c.reducaoST), QString::fromLatin1(c.reducao)}))
            << c.arquivo << " generation " << static_cast<int>(c.geracao);
    }

    const std::vector<ItemDocumento> simples = leItens(
        platform::readSupplierDocument(Fixture("nfe400_simples_cpf.xml"), SupplierDocumentKind::NFe).document->root(), Geracao::V3);
    ASSERT_EQ(simples.size(), 3u);
    // The credit rate takes the rate slot and the credit takes the value slot; the group has no
    // base, so that slot stays empty.
    EXPECT_EQ(simples[0].icms, (ValoresImposto{"101", "1.2500", "", "5.63"}));
    EXPECT_EQ(simples[2].icms, (ValoresImposto{"500", "", "400.00", "", "", "68.00"}));
}

} // namespace
