// The writers of Sofisa's layout, read back by the layout's positions: the CNAB 444 detail by the
// account's layout, sofisav2's guarantor record "5" and the numbering, each member's differences,
// the signs blanked in addresses, the layout indexes in the bank's words.
#include "EscritoresFixture.h"
#include "GeracaoSupport.h"

#include "platform/MemDataset.h"

using namespace tulva;

namespace {

class RemessaSofisa : public test::Escritores {
protected:
    // The records of the member's file over kSofisaFibra's remittance, after the change.
    QStringList arquivo(const char* membro, const char* ajuste = "", int indice = 1)
    {
        usa(test::kSofisaFibra);
        if (*ajuste) ajusta(QString::fromUtf8(ajuste));
        return registros(gera(Exportacao(membro), 637, indice));
    }

    platform::MemDataset memoria; // rows of the real query, changed where the query cannot
};

const char* const kLayout444 = "UPDATE tulva_fin.conta_corrente SET layout_remessa = 2 WHERE sequencial_conta_corrente = 100";
const char* const kSemAvalista = "UPDATE tulva_fin.conta_corrente SET imprime_sacador_avalista = 0 WHERE sequencial_conta_corrente = 100";

// sofisav2 under the account's layout 2, every record by the layout's positions: title 500 (a
// fine of 2 %, an invoice's key) and its guarantor's record, title 501 (Fibra's, no fine) and
// its guarantor's record, the trailer counting them all.
TEST_F(RemessaSofisa, FileReadsBackByTheLayoutsPositions)
{
    const QStringList r = arquivo("sofisav2", kLayout444, 2);
    ASSERT_EQ(r.size(), 6);
    ConfereTiposENumeros(r, "015159");
    const int larguras[] = {400, 444, 400, 444, 400, 400};
    for (int i = 0; i < r.size(); ++i) EXPECT_EQ(r[i].size(), larguras[i]) << i;
    const QString chave = test::ChaveNota501();
    const struct {
        int registro, inicio, fim;
        QString esperado;
    } campos[] = {
        {0, 1, 46, QStringLiteral("01REMESSA01COBRANCA       ") + QStringLiteral("123400056789").leftJustified(20)},
        {0, 47, 100, QStringLiteral("FRIGORIFICO TESTE LTDA").leftJustified(30) + QStringLiteral("637SOFISA S/A").leftJustified(18)
                         + QStringLiteral("050326")},
        {0, 101, 400, Brancos(294) + QStringLiteral("000001")},
        // Title 500: the guarantor's kind and tax number, the identification, the control
        // number, no correspondent's number, the bank's number not given yet, a fine of 2 %.
        {1, 1, 62, QStringLiteral("1") + QStringLiteral("04") + QStringLiteral("98765432000110")
                       + QStringLiteral("123400056789").leftJustified(20) + QStringLiteral("0000000100000000000000500")},
        {1, 63, 107, Zeros(11) + Zeros(13) + Brancos(3) + QStringLiteral("2") + QStringLiteral("0000000020000") + QStringLiteral("01")
                         + Brancos(2)},
        // The wallet's first character, the entry, the title, due date, value, its bank.
        {1, 108, 160, QStringLiteral("0") + QStringLiteral("01") + QStringLiteral("T500-1    ") + QStringLiteral("010426")
                          + QStringLiteral("0000000010000") + QStringLiteral("237") + QStringLiteral("00000") + QStringLiteral("DM")
                          + QStringLiteral("A") + QStringLiteral("010326") + QStringLiteral("00") + QStringLiteral("00")},
        {1, 193, 205, Zeros(13)},
        {1, 219, 351, QStringLiteral("02") + QStringLiteral("11222333000144") + QStringLiteral("ACOUGUE SAO JOAO").leftJustified(30)
                          + Brancos(10) + QStringLiteral("AV BRASIL 100").leftJustified(40) + QStringLiteral("VILA NOVA").leftJustified(12)
                          + QStringLiteral("79000000") + QStringLiteral("CAMPO GRANDE").leftJustified(15) + QStringLiteral("MS")},
        {1, 352, 394, QStringLiteral("FUNDO GARANTIDOR SAO BENTO").leftJustified(30) + Brancos(10) + QStringLiteral("05")
                          + QStringLiteral("0")},
        {1, 401, 444, chave},
        // The guarantor's record: its kind as the bank codes it and its tax number, the
        // company's address.
        {2, 1, 137, QStringLiteral("5") + Brancos(120) + QStringLiteral("02") + QStringLiteral("98765432000110")},
        {2, 138, 394, QStringLiteral("RUA A").leftJustified(40) + QStringLiteral("CENTRO").leftJustified(12) + QStringLiteral("79000000")
                          + QStringLiteral("CAMPO GRANDE").leftJustified(15) + QStringLiteral("MS") + Brancos(180)},
        // Title 501, Fibra's, no fine: 16 zeros; a person with a billing address; no invoice,
        // so the key is zeros.
        {3, 87, 110, Brancos(3) + Zeros(16) + Brancos(2) + QStringLiteral("9") + QStringLiteral("02")},
        {3, 140, 142, QStringLiteral("224")},
        {3, 219, 234, QStringLiteral("01") + QStringLiteral("00012345678909")},
        {3, 275, 351, QStringLiteral("CAIXA POSTAL 55").leftJustified(40) + QStringLiteral("JARDIM").leftJustified(12)
                          + QStringLiteral("79801000") + QStringLiteral("DOURADOS").leftJustified(15) + QStringLiteral("MS")},
        {3, 401, 444, Zeros(44)},
        {5, 1, 394, QStringLiteral("9") + Brancos(393)},
    };
    ConfereCampos(r, campos);
    // Title 501's number, by the rules the remittance query gives bank 637 for another bank's
    // title, zero-filled to 13.
    EXPECT_EQ(pos(r[3], 74, 86).size(), 13);
    EXPECT_NE(pos(r[3], 74, 86), Zeros(13));
}

// What each member writes where the layout lets them differ, read from its file.
TEST_F(RemessaSofisa, EachMemberWritesItsDifferences)
{
    const char* const correspondente =
        "UPDATE tulva_fin.titulo_receber SET nosso_numero_bcocorrespondente = 'ab3456789012' WHERE sequencial_titulo_receber = 500";
    const struct {
        const char* descricao;
        const char* membro;
        const char* ajuste;
        int registro, inicio, fim;
        QString esperado;
    } casos[] = {
        {"v2: the correspondent's number, its first 11 in upper case", "sofisav2", correspondente, 1, 63, 73,
         QStringLiteral("AB345678901")},
        {"v2: no guarantor printed: the company's kind and number, no name", "sofisav2", kSemAvalista, 1, 1, 17,
         QStringLiteral("1") + QStringLiteral("02") + QStringLiteral("12345678000190")},
        {"v2: no guarantor printed: no record 5", "sofisav2", kSemAvalista, 2, 1, 1, QStringLiteral("1")},
        {"v2: no guarantor printed: blanks for the name", "sofisav2", kSemAvalista, 1, 352, 381, Brancos(30)},
        {"v2: a species longer than 2 keeps its first 2", "sofisav2",
         "UPDATE tulva_fin.carteira SET especie_boleto = 'DMI' WHERE codigo_carteira = 9", 1, 148, 149, QStringLiteral("DM")},
        {"v2_sacador: the guarantor's kind, the company's number", "sofisav2_sacador", "", 1, 1, 17,
         QStringLiteral("1") + QStringLiteral("04") + QStringLiteral("12345678000190")},
        {"v2_sacador: the guarantor's name, no record 5", "sofisav2_sacador", "", 2, 1, 1, QStringLiteral("1")},
        {"v2_sacador: the guarantor's name", "sofisav2_sacador", "", 1, 352, 381,
         QStringLiteral("FUNDO GARANTIDOR SAO BENTO").leftJustified(30)},
        {"v3_sacador: the title's bank in the header", "sofisav3_sacador", "", 0, 77, 94, QStringLiteral("237BRADESCO").leftJustified(18)},
        {"v3_sacador: the company's number", "sofisav3_sacador", "", 1, 4, 17, QStringLiteral("12345678000190")},
        {"sofisa: 8 of the correspondent's number, the nosso número at 071-083, no fine", "sofisa", correspondente, 1, 63, 107,
         QStringLiteral("AB345678") + Zeros(13) + Brancos(24)},
        {"sofisa: the company's number", "sofisa", "", 1, 1, 17, QStringLiteral("1") + QStringLiteral("04") + QStringLiteral("12345678000190")},
        {"sofisa: no record 5", "sofisa", "", 2, 1, 1, QStringLiteral("1")},
    };
    ConfereMembros(casos, [this](const auto& c) { return arquivo(c.membro, c.ajuste); });
}

// The header of sofisav3_sacador names the first title's correspondent, else its bank, else
// Sofisa; the names come from the bank table.
TEST_F(RemessaSofisa, TheThirdVersionsHeaderNamesTheCorrespondentElseTheBankElseSofisa)
{
    const struct {
        const char* ajuste;
        QString banco;
    } casos[] = {
        {"UPDATE tulva_fin.titulo_receber SET banco_correspondente = 224 WHERE sequencial_titulo_receber = 500", QStringLiteral("224FIBRA")},
        {"UPDATE tulva_fin.banco SET nome = 'BANCO BRADESCO SA MATRIZ' WHERE codigo_banco = 237", QStringLiteral("237BANCO BRADESCO")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ajuste);
        EXPECT_EQ(pos(arquivo("sofisav3_sacador", c.ajuste).first(), 77, 94), c.banco.leftJustified(18));
    }
    // No title: "637BANCO SOFISA SA", and a trailer numbered 2.
    usa(test::kSofisaFibra);
    const QStringList r = registros(gera(Exportacao("sofisav3_sacador"), 637, 1, 999));
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(pos(r[0], 77, 94), QStringLiteral("637BANCO SOFISA SA"));
    EXPECT_EQ(pos(r[1], 395, 400), QStringLiteral("000002"));
}

// The payer's address, district and city and the guarantor's name and address lose their
// signs, each for one blank; the payer's name and state keep theirs.
TEST_F(RemessaSofisa, AddressesHaveTheirSignsBlanked)
{
    const QStringList r = arquivo("sofisav2",
                                  "UPDATE tulva_fin.cliente SET razao_social = 'Açougue São João, Ltda.', endereco = 'Av. Brasil, 7-A/2', "
                                  "bairro = 'Vila-Nova/Sul', uf = 'M.' WHERE codigo_cliente = 1;\n"
                                  "UPDATE tulva_fin.cidade SET descricao = 'São José/D''Oeste' WHERE codigo_cidade = 1;\n"
                                  "UPDATE tulva_fis.empresa SET endereco = 'R. A, 10-B', bairro = 'Centro/Sul' WHERE codigo_empresa = 1;\n"
                                  "UPDATE tulva_fin.conta_corrente SET sacador_avalista = 'Fundo S.Bento-Garantia' "
                                  "WHERE sequencial_conta_corrente = 100");
    ASSERT_EQ(r.size(), 6);
    EXPECT_EQ(pos(r[1], 235, 264), QStringLiteral("ACOUGUE SAO JOAO, LTDA.").leftJustified(30));
    EXPECT_EQ(pos(r[1], 275, 326), QStringLiteral("AV  BRASIL  7 A 2 100").leftJustified(40) + QStringLiteral("VILA NOVA SU"));
    EXPECT_EQ(pos(r[1], 335, 351), QStringLiteral("SAO JOSE D OEST") + QStringLiteral("M."));
    EXPECT_EQ(pos(r[1], 352, 381), QStringLiteral("FUNDO S BENTO GARANTIA").leftJustified(30));
    EXPECT_EQ(pos(r[2], 138, 189), QStringLiteral("R  A  10 B").leftJustified(40) + QStringLiteral("CENTRO SUL").leftJustified(12));
}

// Layouts 1 and 2 write the same file, each detail 444 wide only when its account's layout is
// 2; index 0 and any other index are refused in Sofisa's words, and nothing is left.
TEST_F(RemessaSofisa, LayoutsOneAndTwoWriteTheSameFileAndOthersAreRefused)
{
    for (int indice : {1, 2}) {
        SCOPED_TRACE(indice);
        EXPECT_EQ(arquivo("sofisav2", "", indice)[1].size(), 400);
        EXPECT_EQ(arquivo("sofisav2", kLayout444, indice)[1].size(), 444);
    }
    QFile::remove(geracao.nome_arquivo);
    usa(test::kSofisaFibra);
    RecusaLayouts({"sofisa", "sofisav2", "sofisav2_sacador", "sofisav3_sacador"}, 637, {0, 3, -1}, QStringLiteral("o Banco Sofisa"));
}

// A nosso número of exactly "341" (trimmed) stands for none: the title's number at the bank takes
// its place at 074-086 (071-083 in sofisa's form); any other number, "341" inside it included,
// goes as it is. The query never gives "341" beside another number at the bank, so the rows are
// the real query's, copied into memory with the two columns changed.
TEST_F(RemessaSofisa, ANossoNumeroOfItausCodeAloneGivesTheNumberAtTheBank)
{
    usa(test::kSofisaFibra);
    abre(637, 1);
    std::vector<test::Linha> linhas;
    for (remessa.first(); !remessa.eof(); remessa.next()) {
        test::Linha l;
        for (const QString& coluna : remessa.fieldNames()) l[coluna.toUpper()] = remessa.field(coluna).asString();
        linhas.push_back(l);
    }
    ASSERT_EQ(linhas.size(), 2u);
    const struct {
        const char* nossoNumero;
        const char* esperado;
    } casos[] = {
        {"341", "0000000009876"},
        {" 341 ", "0000000009876"},
        {"3410", "0000000003410"},
        {"0341", "0000000000341"},
        {"34", "0000000000034"},
    };
    for (const auto& c : casos) {
        for (const auto& [membro, inicio] : {std::pair{"sofisav2", 74}, {"sofisav2_sacador", 74}, {"sofisav3_sacador", 74}, {"sofisa", 71}}) {
            SCOPED_TRACE(std::string(membro) + " \"" + c.nossoNumero + "\"");
            linhas[0][QStringLiteral("NOSSO_NUMERO")] = QString::fromLatin1(c.nossoNumero);
            linhas[0][QStringLiteral("NUMERO_TITULO_BANCO")] = QStringLiteral("9876");
            test::PreencheRemessa(memoria, linhas);
            geracao.qryRemessaCNAB400 = &memoria;
            const QStringList r = registros(chama(Exportacao(membro)));
            ASSERT_GE(r.size(), 3);
            EXPECT_EQ(pos(r[1], inicio, inicio + 12), QString::fromLatin1(c.esperado));
        }
    }
}

} // namespace
