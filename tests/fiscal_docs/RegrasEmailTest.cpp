// The fiscal documents' e-mail rules and the carrier e-mail's grouping and tags, as tables.
#include "fiscal_docs/text/RegrasEmail.h"

#include <gtest/gtest.h>

using namespace tulva::fiscal_docs::text;

namespace {
// Expected texts carry accents, so they are decoded explicitly as UTF-8 before being compared with
// QString results.
QString U(const char* s) { return QString::fromUtf8(s); }
}

TEST(RegrasEmail, DocumentLinesChooseRecipientAndCarrierLists)
{
    // The two lists hold only the address lines. The subject and text lines are the same for each
    // row and are appended in the loop.
    struct Caso {
        const char* dest;
        const char* transp;
        QStringList nfe;   // the address lines of the NF-e
        QStringList nfse;  // the address lines of the NFS-e
    };
    // Addresses come in separated by commas; the NF-e keeps them and the NFS-e changes them to
    // semicolons. The carrier is a blind copy when there is a recipient, and takes the
    // EmailDestinatario line when there is none. With no carrier the EmailCCo line is left out,
    // not written empty.
    const Caso casos[] = {
        {"a@x.com,b@x.com", "t@y.com", {U("EmailDestinatario=a@x.com,b@x.com"), U("EmailCCo=t@y.com")},
         {U("EmailDestinatario=a@x.com;b@x.com"), U("EmailCCo=t@y.com")}},
        {"", "t@y.com,u@y.com", {U("EmailDestinatario=t@y.com,u@y.com")}, {U("EmailDestinatario=t@y.com;u@y.com")}},
        {"a@x.com", "", {U("EmailDestinatario=a@x.com")}, {U("EmailDestinatario=a@x.com")}},
        {"", "", {}, {}},
    };
    for (const Caso& c : casos) {
        const QStringList nfe = LinhasEmailNFe(U(c.dest), U(c.transp), U("123"));
        const QStringList nfse = LinhasEmailNFSe(U(c.dest), U(c.transp), U("123"));
        if (c.nfe.isEmpty()) {
            // No address at all: not even the subject goes.
            EXPECT_TRUE(nfe.isEmpty()) << nfe.join('|').toStdString();
            EXPECT_TRUE(nfse.isEmpty()) << nfse.join('|').toStdString();
            // The tails below apply only to a mail with an address, so the row without one must
            // stop here.
            continue;
        }
        // Only the NF-e tail asks for the PDF with AnexaPDF. The space that ends both Texto lines
        // is part of the expected value, since the lists are compared exactly.
        const QStringList caudaNFe{U("Assunto=NOTA FISCAL ELETRÔNICA : 123"),
                                   U("Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica "), U("AnexaPDF=1")};
        const QStringList caudaNFSe{U("Assunto=NOTA FISCAL DE SERVICO ELETRONICA : 123"),
                                    U("Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ")};
        // Comparing whole lists also fixes the order: addresses first, then subject, text and, for
        // the NF-e, the PDF switch.
        EXPECT_EQ(nfe, c.nfe + caudaNFe);
        EXPECT_EQ(nfse, c.nfse + caudaNFSe);
    }
}

TEST(RegrasEmail, CTeLineIsWrittenEvenWithoutAddresses)
{
    // Unlike the NF-e and NFS-e lines, this one keeps its key with nothing after the equals sign,
    // and the key is all lower case.
    EXPECT_EQ(LinhaEmailCTe({}), U("emaildestinatario="));
    // The empty address is dropped before joining; otherwise the result would hold two commas in a
    // row.
    EXPECT_EQ(LinhaEmailCTe({U("a@x.com"), U(""), U("b@x.com")}), U("emaildestinatario=a@x.com,b@x.com"));
}

TEST(RegrasEmail, ReSendChecksAllowOnlyAuthorisedOrCancelledDocuments)
{
    using Docs = QList<QPair<QString, QString>>;
    // An empty expected text means the selection is allowed.
    struct Caso {
        FamiliaEmail familia;
        Docs docs;
        const char* esperado;
    };
    // The status may come as a letter or as the whole word "Autorizada". In the mixed NF-e row, 10
    // (D) and 12 (P) are named and 11 (A) is not, so the message lists just the refused numbers.
    // An empty status is refused like an unaccepted letter. Each family has its own noun in both
    // messages.
    const Caso casos[] = {
        {FamiliaEmail::NFe, {}, "Atenção! Selecione uma nota para prosseguir! "},
        {FamiliaEmail::CTe, {}, "Atenção! Selecione uma CTe para prosseguir! "},
        {FamiliaEmail::MDFe, {}, "Atenção! Selecione uma MDFe para prosseguir! "},
        {FamiliaEmail::NFSe, {}, "Atenção! Selecione uma NFS-e para prosseguir! "},
        {FamiliaEmail::NFe, {{U("10"), U("A")}, {U("11"), U("C")}, {U("12"), U("Autorizada")}}, ""},
        {FamiliaEmail::NFe, {{U("10"), U("D")}, {U("11"), U("A")}, {U("12"), U("P")}},
         "Para a(s) nota(s) 10,12 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de "
         "notas fiscais Autorizadas ou Canceladas! "},
        {FamiliaEmail::CTe, {{U("7"), U("C")}}, ""},  // a cancelled CT-e may be re-sent
        {FamiliaEmail::CTe, {{U("7"), U("D")}},
         "Para a(s) cte(s) 7 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de CTes "
         "Autorizadas ou Canceladas! "},
        {FamiliaEmail::MDFe, {{U("3"), U("C")}}, ""},
        {FamiliaEmail::MDFe, {{U("3"), U("")}},
         "Para a(s) mdfe(s) 3 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de MDFes "
         "Autorizadas ou Canceladas! "},
        {FamiliaEmail::NFSe, {{U("5"), U("G")}},
         "Para a(s) NFSe(s) 5 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de "
         "NFSes Autorizadas ou Canceladas! "},
    };
    // Qt compares a null and an empty QString as equal, so the rule may return either one for an
    // allowed selection.
    for (const Caso& c : casos)
        EXPECT_EQ(VerificaSelecaoReenvioEmail(c.familia, c.docs), U(c.esperado)) << int(c.familia) << " " << c.esperado;
}

TEST(RegrasEmail, RequestFieldsPerFamily)
{
    // The key, CNPJ and city are not used by all families: the key is checked in the first three,
    // and the CNPJ and city in the NFS-e. The number 45 has no field of its own and shows up only
    // inside the texts.
    PedidoEmail p{U("a@x.com"), U("3519..."), U("45"), U("12345678000199"), U("ARAÇATUBA")};
    // Reduces the fields to their names in order, so the layout can be checked apart from the
    // values.
    auto nomes = [](const tulva::fiscal_docs::console::CamposEdoc& c) {
        QStringList n;
        for (const auto& par : c) n << par.first;
        return n;
    };
    const QStringList sete{U("EmailDestinatario"), U("ChaveNota"), U("EmailCCo"), U("EmailCC"), U("Assunto"),
                           U("Texto"), U("AnexaPDF")};
    struct Caso {
        FamiliaEmail familia;
        const char* caminho;
        const char* assunto;
        const char* texto;
    };
    // The MDF-e subject carries no document number, while the NF-e and CT-e subjects end in 45.
    // The texts here have no trailing space, unlike the Texto lines of the document mail above.
    const Caso casos[] = {
        {FamiliaEmail::NFe, "/ManagerAPIWeb/nfe/email", "NOTA FISCAL ELETRÔNICA : 45",
         "Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica"},
        {FamiliaEmail::CTe, "/ManagerAPIWeb/cte/email", "Envio de Conhecimento Transporte Eletrônico CT-e: 45",
         "Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico"},
        {FamiliaEmail::MDFe, "/ManagerAPIWeb/mdfe/email", "Envio de Manifesto Eletrônico de Documentos Fiscais",
         "Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais"},
    };
    for (const Caso& c : casos) {
        const auto campos = CamposPedidoEmail(c.familia, p);
        EXPECT_EQ(CaminhoEmail(c.familia), U(c.caminho));
        // This must be an ASSERT, because the lines below read fields by fixed index and would run
        // past the end of a shorter list.
        ASSERT_EQ(nomes(campos), sete);
        EXPECT_EQ(campos[0].second, U("a@x.com"));
        EXPECT_EQ(campos[1].second, U("3519..."));
        // The empty copies go as "name=", never dropped.
        EXPECT_FALSE(campos[2].second.isNull());
        EXPECT_TRUE(campos[2].second.isEmpty());
        EXPECT_EQ(campos[4].second, U(c.assunto));
        EXPECT_EQ(campos[5].second, U(c.texto));
        EXPECT_EQ(campos[6].second, U("1"));
    }
    const auto nfse = CamposPedidoEmail(FamiliaEmail::NFSe, p);
    EXPECT_EQ(CaminhoEmail(FamiliaEmail::NFSe), U("/ManagerAPIWeb/nfse/email"));
    // The NFS-e request is identified by Handle, CNPJ and city name instead of ChaveNota, calls
    // the recipient EmailTomador and has no AnexaPDF. That moves the subject and text to indexes 6
    // and 7.
    EXPECT_EQ(nomes(nfse), (QStringList{U("EmailTomador"), U("Handle"), U("CNPJ"), U("NomeCidade"), U("EmailCCo"),
                                        U("EmailCC"), U("Assunto"), U("Texto")}));
    EXPECT_EQ(nfse[2].second, U("12345678000199"));
    EXPECT_EQ(nfse[3].second, U("ARAÇATUBA"));
    EXPECT_EQ(nfse[6].second, U("Envio de Nota de Serviço Eletronica - 45"));
    EXPECT_EQ(nfse[7].second, U("Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero documento: 45"));
}

TEST(RegrasEmail, CarrierNotesGroupAtTenWithContinueOnlyWhenTheRomaneioGoesOn)
{
    // Builds n notes that share a romaneio and differ only in order and note number, so group
    // sizes can depend only on the romaneio and the count.
    auto notas = [](qint64 romaneio, int n) {
        QList<NotaTransportadora> l;
        for (int i = 0; i < n; ++i)
            l.append({romaneio, 9, QString::number(i), QString::number(1000 + i), QDate(2024, 3, 5), U("K"), U("1,5"),
                      U("10,00")});
        return l;
    };
    // The sizes and the continue flags are parallel lists with one entry per expected e-mail.
    struct Caso {
        QList<NotaTransportadora> entrada;
        QList<int> tamanhos;
        QList<bool> continua;
    };
    // Exactly ten notes end without the marker and eleven give 10 and 1 with the marker on the
    // first, so a full group must know whether the same romaneio has another note. In the 2 and 12
    // case the count restarts at the second romaneio: its first e-mail takes ten notes, not the
    // eight that would fill up the earlier one.
    const Caso casos[] = {
        {notas(50, 10), {10}, {false}},
        {notas(50, 11), {10, 1}, {true, false}},
        {notas(50, 25), {10, 10, 5}, {true, true, false}},
        // Two romaneios: the tenth note of the first closes it without "CONTINUE..."; the
        // second starts its own e-mail.
        {notas(50, 10) + notas(40, 3), {10, 3}, {false, false}},
        {notas(50, 2) + notas(40, 12), {2, 10, 2}, {false, true, false}},
        {{}, {}, {}},
    };
    for (const Caso& c : casos) {
        const auto grupos = AgrupaNotasTransportadora(c.entrada);
        // Stops on a wrong number of groups, since the loop indexes the expected lists by group.
        ASSERT_EQ(grupos.size(), c.tamanhos.size());
        for (qsizetype i = 0; i < grupos.size(); ++i) {
            EXPECT_EQ(grupos[i].notas, c.tamanhos[i]) << i;
            // The label occurs once per note, so counting it checks that the text really holds as
            // many entries as the group's counter says.
            EXPECT_EQ(grupos[i].lista.count(U("     Pedido: ")), c.tamanhos[i]) << i;
            EXPECT_EQ(grupos[i].lista.endsWith(U("CONTINUE...")), c.continua[i]) << i;
        }
    }
    // Groups follow the order of the input, 50 before 40, and are not sorted by number.
    const auto g = AgrupaNotasTransportadora(notas(50, 2) + notas(40, 1));
    EXPECT_EQ(g[0].romaneio, 50);
    EXPECT_EQ(g[1].romaneio, 40);
}

TEST(RegrasEmail, CarrierNoteEntryLayout)
{
    // The first two numbers do not appear in the entry. Weight and value arrive as ready text and
    // keep their comma, and the date is written day first. The blank line at the end separates
    // entries when they are joined into a list.
    const NotaTransportadora n{1, 2, U("77"), U("1234"), QDate(2024, 3, 5), U("3524"), U("12,5"), U("99,90")};
    EXPECT_EQ(EntradaNotaTransportadora(n),
              U("     Pedido: 77\r\n     Nota: 1234\r\n     Data: 05/03/2024\r\n     Chave de Acesso: 3524\r\n"
                "     Peso Bruto: 12,5 Kg \r\n     Valor Total: R$ 99,90\r\n\r\n"));
}

TEST(RegrasEmail, TemplateTagsAreReplacedInAnyCaseEveryTime)
{
    const QString lista = U("L1\r\n");
    // The company name holds $1 and \1 on purpose. A regular expression replacement in Qt reads \1
    // as a captured group, so inserted values must be taken literally. The plate tag appears twice
    // in different case, and both must change.
    const QString msg = TextoEmailTransportadora(
        U("<PLACA_VEICULO>/<placa_veiculo> rom <Sequencial_Romaneio> de <razao_social_empresa> para "
          "<RAZAO_SOCIAL_TRANSPORTADORA>:\r\n<lista_dados_notas>"),
        U("ABC1D23"), 123, U("Empresa $1 \\1"), U("Transp"), &lista);
    EXPECT_EQ(msg, U("ABC1D23/ABC1D23 rom 123 de Empresa $1 \\1 para Transp:\r\nL1\r\n"));
    // The subject keeps the list tag: only the message carries the list.
    EXPECT_EQ(TextoEmailTransportadora(U("<lista_dados_notas>"), U(""), 1, U(""), U("")), U("<lista_dados_notas>"));
    // The tag is passed in upper case and still matches the lower-case one, and a single call
    // replaces both.
    EXPECT_EQ(SubstituiTag(U("Pedido <numero_pedido> e <NUMERO_PEDIDO>"), U("<NUMERO_PEDIDO>"), U("9")), U("Pedido 9 e 9"));
}
