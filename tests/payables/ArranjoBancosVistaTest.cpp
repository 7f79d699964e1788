// The view-based banks' pages as tables, without a database: each bank's arrangement over its codes
// on a new and on an edited row, and each bank's new-row adjustment, with the cases the tables treat
// apart (Banrisul's PIX transfer by key type, Sofisa's fixed clearing code by state, the utility bill
// sub-page in its layout's mode, the tax sub-page's period, the last-modality rule, Safra's cheque).
#include "payables/modality/ArranjoBancosVista.h"

#include <gtest/gtest.h>

using namespace tulva::payables::modality;
using namespace Qt::StringLiterals;

namespace {

QVariantMap Linha(Pagina p, const QString& mod)
{
    return {{u"CODIGO_BANCO_MODALIDADE"_s, BancoDaPagina(p)}, {u"MODALIDADE_PAGAMENTO"_s, mod},
            {u"CODIGO_BANCO_FORNECEDOR"_s, 237},              {u"BANCO_CREDITO"_s, u"BRADESCO"_s},
            {u"CODIGO_AGENCIA_FORNECEDOR"_s, u"0123"_s},      {u"CONTA_CORRENTE_FORNECEDOR"_s, u"005678"_s},
            {u"DIGITO_CONTA_FORNECEDOR"_s, u"9"_s},           {u"CODIGO_COMPENSACAO"_s, u"700"_s},
            {u"ID_TIPO_CODBAR"_s, 3},                         {u"CODIGO_BARRA_BOLETO"_s, u"23790000"_s},
            {u"NUMERO_REFERENCIA_TRIBUTO"_s, u"77"_s},        {u"CODIGO_PARAMETRO_PAG_INSS"_s, 2100},
            {u"FINALIDADE_DOC"_s, u"20"_s},                   {u"TIPO_CHAVE"_s, u"02"_s},
            {u"CHAVE_PIX"_s, u"A@B.COM"_s},                   {u"PIX_QRCODE"_s, u"000201"_s}};
}

EntradaVista Entrada(Pagina p, const QString& mod, bool nova)
{
    EntradaVista e;
    e.linha = Linha(p, mod);
    e.novaLinha = nova;
    e.edicao = true;
    return e;
}

ChaveFornecedor Chave() { return {u"FORNECEDOR@EXEMPLO.COM.BR"_s, u"02"_s}; }

std::optional<QVariant> Escrito(const ArranjoVista& a, const QString& coluna)
{
    std::optional<QVariant> v;
    for (const Escrita& e : a.escritas)
        if (e.coluna == coluna) v = e.valor;
    return v;
}

// The last state a run gives a control: visible, enabled.
std::optional<bool> Visivel(const ArranjoVista& a, const QString& nome)
{
    std::optional<bool> v;
    for (const Mudanca& m : a.mudancas)
        if (m.nome == nome && m.visivel) v = m.visivel;
    return v;
}
std::optional<bool> Habilitado(const ArranjoVista& a, const QString& nome)
{
    std::optional<bool> v;
    for (const Mudanca& m : a.mudancas)
        if (m.nome == nome && m.habilitado) v = m.habilitado;
    return v;
}
std::optional<QString> Legenda(const ArranjoVista& a, const QString& nome)
{
    std::optional<QString> v;
    for (const Mudanca& m : a.mudancas)
        if (m.nome == nome && m.legenda) v = m.legenda;
    return v;
}

} // namespace

// Each code's sub-page, alone, and the clearing channel's state and code by row state.
TEST(ArranjoBancosVista, EachCodeShowsItsSubPageAndClearingChannel)
{
    struct Caso {
        Pagina pagina;
        const char* mod;
        Elemento sub; // PaginaBanco: none (the page control stays hidden)
        std::optional<bool> compensacaoHabilitada;
        const char* codigoEdicao;  // CODIGO_COMPENSACAO written on an edited row (nullptr: none; "": cleared)
        const char* codigoNova;    // and on a new row
    };
    using enum Elemento;
    const Caso casos[] = {
        {Pagina::Banrisul, "01", SubCC, true, nullptr, nullptr},
        {Pagina::Banrisul, "03", SubCC, false, "700", "700"},
        {Pagina::Banrisul, "05", SubCC, false, "700", "700"},
        {Pagina::Banrisul, "10", SubCC, true, nullptr, nullptr},
        {Pagina::Banrisul, "41", SubCC, false, "018", "018"},
        {Pagina::Banrisul, "43", SubCC, false, "018", "018"},
        {Pagina::Banrisul, "45", SubCC, false, "009", "009"},
        {Pagina::Banrisul, "20", SubTIT, std::nullopt, nullptr, nullptr},
        {Pagina::Banrisul, "30", SubTIT, std::nullopt, nullptr, nullptr},
        {Pagina::Banrisul, "11", SubCTB, std::nullopt, nullptr, nullptr},
        {Pagina::Banrisul, "17", SubTRIB, std::nullopt, nullptr, nullptr},
        {Pagina::Banrisul, "99", PaginaBanco, std::nullopt, nullptr, nullptr},
        {Pagina::Sofisa, "01", SubCC, true, "", ""},
        {Pagina::Sofisa, "03", SubCC, false, "700", nullptr},
        {Pagina::Sofisa, "41", SubCC, false, "018", nullptr},
        {Pagina::Sofisa, "44", SubCC, false, "018", nullptr},
        {Pagina::Sofisa, "70", SubCC, true, "", ""},
        {Pagina::Sofisa, "31", SubTIT, std::nullopt, nullptr, nullptr},
        {Pagina::Sofisa, "11", SubCTB, std::nullopt, nullptr, nullptr},
        {Pagina::Sofisa, "27", SubTRIB, std::nullopt, nullptr, nullptr},
        {Pagina::Sofisa, "47", SubPIX, std::nullopt, nullptr, nullptr},
        {Pagina::Sicoob, "05", SubCC, true, "", ""},
        {Pagina::Sicoob, "43", SubCC, false, "018", nullptr},
        {Pagina::Sicoob, "30", SubTIT, std::nullopt, nullptr, nullptr},
        {Pagina::Sicoob, "18", SubTRIB, std::nullopt, nullptr, nullptr},
        {Pagina::Safra, "COB", SubTIT, std::nullopt, nullptr, nullptr},
        {Pagina::Safra, "XYZ", PaginaBanco, std::nullopt, nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        for (const bool nova : {false, true}) {
            SCOPED_TRACE(testing::Message() << BancoDaPagina(c.pagina) << " " << c.mod << (nova ? " new" : " edited"));
            const ArranjoVista a = ArranjaBancoVista(c.pagina, Entrada(c.pagina, QString::fromLatin1(c.mod), nova));
            const bool listado = c.sub != PaginaBanco;
            EXPECT_EQ(a.listado, listado);
            EXPECT_EQ(Visivel(a, NomeElemento(c.pagina, SubPaginas)), listado);
            for (Elemento s : {SubCC, SubTIT, SubTRIB, SubCTB, SubPIX})
                if (!NomeElemento(c.pagina, s).isEmpty()) {
                    EXPECT_EQ(Visivel(a, NomeElemento(c.pagina, s)), s == c.sub);
                }
            EXPECT_EQ(a.subPaginaAtiva, listado ? NomeElemento(c.pagina, c.sub) : QString());
            EXPECT_EQ(Habilitado(a, NomeElemento(c.pagina, GrupoCompensacao)), c.compensacaoHabilitada);
            const char* esperado = nova ? c.codigoNova : c.codigoEdicao;
            const std::optional<QVariant> codigo = Escrito(a, u"CODIGO_COMPENSACAO"_s);
            const bool limpaNaInsercao = nova && (c.pagina == Pagina::Banrisul || c.pagina == Pagina::Safra);
            if (esperado && *esperado) {
                ASSERT_TRUE(codigo);
                EXPECT_EQ(codigo->toString(), QString::fromLatin1(esperado));
            } else if (esperado) {
                ASSERT_TRUE(codigo);
                EXPECT_TRUE(codigo->isNull());
            } else if (!limpaNaInsercao) {
                EXPECT_FALSE(codigo);
            } else {
                EXPECT_TRUE(codigo && codigo->isNull()); // the common start's clearing only
            }
        }
    }
    // A row neither edited nor inserted is written nothing by a fixed code.
    EntradaVista vista = Entrada(Pagina::Banrisul, u"41"_s, false);
    vista.edicao = false;
    EXPECT_FALSE(Escrito(ArranjaBancoVista(Pagina::Banrisul, vista), u"CODIGO_COMPENSACAO"_s));
}

// Banrisul's PIX controls: disabled and read-only on the account codes, open on "45", and the key
// type's click last; the account edits by key type.
TEST(ArranjoBancosVista, BanrisulPixControlsAndAccountEditsByKeyType)
{
    using enum Elemento;
    const Pagina b = Pagina::Banrisul;
    const ArranjoVista conta = ArranjaBancoVista(b, Entrada(b, u"01"_s, false));
    EXPECT_EQ(Habilitado(conta, NomeElemento(b, GrupoTipoChave)), false);
    EXPECT_TRUE(conta.clicaTipoChave);
    const ArranjoVista pix = ArranjaBancoVista(b, Entrada(b, u"45"_s, false));
    EXPECT_EQ(Habilitado(pix, NomeElemento(b, GrupoTipoChave)), true);
    EXPECT_EQ(pix.editaveis.back(), (std::pair{NomeElemento(b, MemoChave), true}));
    // The PIX panel and its account type follow the key type.
    for (Elemento e : {PainelPix, GrupoTipoContaPix}) {
        EXPECT_EQ(Habilitado(conta, NomeElemento(b, e)), false);
        EXPECT_EQ(Habilitado(pix, NomeElemento(b, e)), true);
    }
    EXPECT_TRUE(pix.clicaTipoChave);
    EXPECT_TRUE(pix.saidaBancoConta);

    EXPECT_TRUE(ContaBanrisulEditavel(false, u"02"_s));
    EXPECT_TRUE(ContaBanrisulEditavel(true, std::nullopt));
    EXPECT_TRUE(ContaBanrisulEditavel(true, u"05"_s));
    for (const char* t : {"01", "02", "03", "04"}) EXPECT_FALSE(ContaBanrisulEditavel(true, QString::fromLatin1(t)));
}

// "11" in its own layout's mode; the tax sub-page's period and reference block; Safra's captions.
TEST(ArranjoBancosVista, UtilityBillTaxAndSafraAccount)
{
    using enum Elemento;
    EntradaVista e = Entrada(Pagina::Banrisul, u"11"_s, false);
    EXPECT_EQ(ArranjaBancoVista(Pagina::Banrisul, e).modoContasTributos, u"B"_s);
    e.linhaDigitavelContas = true;
    EXPECT_EQ(ArranjaBancoVista(Pagina::Banrisul, e).modoContasTributos, u"L"_s);

    const Pagina s = Pagina::Sicoob;
    const ArranjoVista t17 = ArranjaBancoVista(s, Entrada(s, u"17"_s, false));
    EXPECT_EQ(Visivel(t17, NomeElemento(s, PainelReferencia)), false);
    EXPECT_EQ(Visivel(t17, NomeElemento(s, PainelNome)), false);
    EXPECT_EQ(Legenda(t17, NomeElemento(s, RotuloExercicio)), u"Exercício (MMAAAA)"_s);
    EXPECT_EQ(t17.tamanhoExercicio, 6);
    const ArranjoVista t16 = ArranjaBancoVista(s, Entrada(s, u"16"_s, false));
    EXPECT_EQ(Visivel(t16, NomeElemento(s, PainelReferencia)), true);
    EXPECT_EQ(Visivel(t16, NomeElemento(s, PainelNome)), false);
    EXPECT_EQ(Legenda(t16, NomeElemento(s, RotuloExercicio)), u"Exercício (DDMMAAAA)"_s);
    EXPECT_EQ(t16.tamanhoExercicio, 8);

    const Pagina f = Pagina::Safra;
    const ArranjoVista chq = ArranjaBancoVista(f, Entrada(f, u"CHQ"_s, false));
    EXPECT_EQ(Legenda(chq, NomeElemento(f, SubCC)), u"Cheque Administrativo"_s);
    EXPECT_EQ(Visivel(chq, NomeElemento(f, PainelCompensacao)), false);
    EXPECT_FALSE(Escrito(chq, u"CODIGO_COMPENSACAO"_s));
    EXPECT_EQ(Escrito(chq, u"TIPO_DOCUMENTO"_s), QVariant(u"OUT"_s));
    EXPECT_EQ(Escrito(chq, u"INDICATIVO_FORMA_PAGAMENTO"_s), QVariant(u"01"_s));
    for (const auto& [mod, codigo] : {std::pair{"DOC", "01"}, std::pair{"TED", "02"}, std::pair{"CC", "03"}}) {
        const ArranjoVista a = ArranjaBancoVista(f, Entrada(f, QString::fromLatin1(mod), false));
        EXPECT_EQ(Legenda(a, NomeElemento(f, SubCC)), u"DOC / TED / Crédito em Conta"_s);
        EXPECT_EQ(Visivel(a, NomeElemento(f, PainelCompensacao)), true);
        EXPECT_EQ(Habilitado(a, NomeElemento(f, GrupoCompensacao)), false);
        EXPECT_EQ(Escrito(a, u"CODIGO_COMPENSACAO"_s), QVariant(QString::fromLatin1(codigo)));
    }
    // The bill sub-page: the radios set only where empty, the bank's exit only with a bank typed.
    EntradaVista cob = Entrada(f, u"COB"_s, false);
    cob.linha.insert(u"TIPO_DOCUMENTO"_s, u"DUP"_s);
    ArranjoVista a = ArranjaBancoVista(f, cob);
    EXPECT_EQ(Legenda(a, NomeElemento(f, SubTIT)), u"Liquidação de cobrança"_s);
    EXPECT_FALSE(Escrito(a, u"TIPO_DOCUMENTO"_s));
    EXPECT_EQ(Escrito(a, u"INDICATIVO_FORMA_PAGAMENTO"_s), QVariant(u"01"_s));
    EXPECT_TRUE(a.montaGrade);
    EXPECT_FALSE(a.saidaBancoBoleto);
    cob.bancoBoleto = u" 237 "_s;
    EXPECT_TRUE(ArranjaBancoVista(f, cob).saidaBancoBoleto);
}

// The adjustment: nothing on an edited row; the common start; each bank's rules.
TEST(ArranjoBancosVista, NewRowAdjustment)
{
    for (Pagina p : {Pagina::Banrisul, Pagina::Safra, Pagina::Sofisa, Pagina::Sicoob})
        EXPECT_TRUE(AjustaCamposBancoVista(p, Entrada(p, u"01"_s, false), Chave).escritas.empty());

    // A code no rule lists: the common start only.
    const Pagina b = Pagina::Banrisul;
    EntradaVista e05 = Entrada(b, u"05"_s, true);
    e05.linha.insert(u"CODIGO_BANCO_FORNECEDOR"_s, 0);
    const ArranjoVista a05 = AjustaCamposBancoVista(b, e05, Chave);
    ASSERT_EQ(a05.escritas.size(), 3u);
    EXPECT_EQ(Escrito(a05, u"TIPO_PESSOA_FAVORECIDO"_s), QVariant(u"F"_s));
    EXPECT_EQ(Escrito(a05, u"TIPO_CONTRIBUINTE"_s), QVariant(2));
    EXPECT_TRUE(Escrito(a05, u"CODIGO_BANCO_FORNECEDOR"_s)->isNull());
    EXPECT_FALSE(a05.ultimaModalidade);

    // Banrisul's account codes: the purpose defaults only into empty columns; "10" fixed at "018".
    const ArranjoVista a10 = AjustaCamposBancoVista(b, Entrada(b, u"10"_s, true), Chave);
    EXPECT_FALSE(Escrito(a10, u"FINALIDADE_DOC"_s));
    EXPECT_EQ(Escrito(a10, u"FINALIDADE_TED"_s), QVariant(u"5"_s));
    EXPECT_EQ(Escrito(a10, u"CODIGO_COMPENSACAO"_s), QVariant(u"018"_s));
    EXPECT_TRUE(Escrito(a10, u"CODIGO_BARRA_BOLETO"_s)->isNull());
    EXPECT_EQ(a10.ultimaModalidade, u"10"_s);
    EXPECT_TRUE(a10.esvaziaCodigo && a10.fechaGrade);
    // Sofisa's always.
    const Pagina s = Pagina::Sofisa;
    EXPECT_EQ(Escrito(AjustaCamposBancoVista(s, Entrada(s, u"41"_s, true), Chave), u"FINALIDADE_DOC"_s), QVariant(u"20"_s));
    EXPECT_EQ(Escrito(AjustaCamposBancoVista(s, Entrada(s, u"41"_s, true), Chave), u"CODIGO_COMPENSACAO"_s), QVariant(u"018"_s));
    EXPECT_TRUE(Escrito(AjustaCamposBancoVista(s, Entrada(s, u"01"_s, true), Chave), u"CODIGO_COMPENSACAO"_s)->isNull());

    // The last-modality rule: from "30" to "01" the barcode type goes; from "01" to "03" it stays;
    // the first adjustment keeps it.
    for (const auto& [antes, limpa] : {std::pair{"30", true}, std::pair{"01", false}, std::pair{"", false}}) {
        EntradaVista e = Entrada(s, antes == std::string("30") ? u"01"_s : u"03"_s, true);
        e.ultimaModalidade = QString::fromLatin1(antes);
        const ArranjoVista a = AjustaCamposBancoVista(s, e, Chave);
        SCOPED_TRACE(antes);
        EXPECT_EQ(Escrito(a, u"ID_TIPO_CODBAR"_s).has_value(), limpa);
        EXPECT_EQ(a.limpaRotulos, limpa);
    }

    // Bill and tax rules; "16" keeps its reference, "17" loses it.
    const Pagina c = Pagina::Sicoob;
    const ArranjoVista bol = AjustaCamposBancoVista(c, Entrada(c, u"30"_s, true), Chave);
    EXPECT_TRUE(Escrito(bol, u"CODIGO_COMPENSACAO"_s)->isNull());
    EXPECT_TRUE(Escrito(bol, u"CODIGO_BARRA_BOLETO"_s)->isNull());
    EXPECT_EQ(Escrito(bol, u"FINALIDADE_DOC"_s), QVariant(u"3"_s));
    EXPECT_FALSE(Escrito(bol, u"ID_TIPO_CODBAR"_s));
    const ArranjoVista t16 = AjustaCamposBancoVista(c, Entrada(c, u"16"_s, true), Chave);
    const ArranjoVista t17 = AjustaCamposBancoVista(c, Entrada(c, u"17"_s, true), Chave);
    EXPECT_FALSE(Escrito(t16, u"NUMERO_REFERENCIA_TRIBUTO"_s));
    EXPECT_TRUE(Escrito(t17, u"NUMERO_REFERENCIA_TRIBUTO"_s)->isNull());
    EXPECT_TRUE(Escrito(t17, u"ID_TIPO_CODBAR"_s)->isNull());
    EXPECT_TRUE(t17.limpaRotulos && t17.fechaGrade && t17.esvaziaCodigo);

    // Sofisa's PIX: the favoured account and key cleared, the barcode kept, the last code unchanged.
    const ArranjoVista pix = AjustaCamposBancoVista(s, Entrada(s, u"45"_s, true), Chave);
    EXPECT_TRUE(Escrito(pix, u"CHAVE_PIX"_s)->isNull());
    EXPECT_TRUE(Escrito(pix, u"CONTA_CORRENTE_FORNECEDOR"_s)->isNull());
    EXPECT_FALSE(Escrito(pix, u"CODIGO_BARRA_BOLETO"_s));
    EXPECT_FALSE(pix.ultimaModalidade);

    // Safra: the occurrence and document type; the bill rule's clearings.
    const Pagina f = Pagina::Safra;
    const ArranjoVista cab = AjustaCamposBancoVista(f, Entrada(f, u"CAB"_s, true), Chave);
    EXPECT_EQ(Escrito(cab, u"TIPO_DOCUMENTO"_s), QVariant(u"OUT"_s));
    EXPECT_TRUE(Escrito(cab, u"ID_TIPO_CODBAR"_s)->isNull());
    EXPECT_TRUE(cab.limpaRotulos);
    const ArranjoVista ted = AjustaCamposBancoVista(f, Entrada(f, u"TED"_s, true), Chave);
    EXPECT_TRUE(Escrito(ted, u"FINALIDADE_DOC"_s)->isNull());
    EXPECT_FALSE(Escrito(ted, u"CODIGO_COMPENSACAO"_s));
}

// Banrisul's PIX transfer on a new row: "Dados Bancários" keeps the account; another type or none
// clears account and key, which the supplier's register then fills.
TEST(ArranjoBancosVista, BanrisulPixTransferByKeyType)
{
    const Pagina b = Pagina::Banrisul;
    struct Caso {
        std::optional<QString> tipo;
        bool mantemConta;
    };
    for (const Caso& c : {Caso{u"05"_s, true}, Caso{u"02"_s, false}, Caso{std::nullopt, false}}) {
        SCOPED_TRACE(c.tipo.value_or(u"none"_s).toStdString());
        EntradaVista e = Entrada(b, u"45"_s, true);
        e.tipoChave = c.tipo;
        const ArranjoVista a = AjustaCamposBancoVista(b, e, Chave);
        const QVariantMap depois = AplicaEscritas(e.linha, a.escritas);
        EXPECT_EQ(depois.value(u"CODIGO_COMPENSACAO"_s), QVariant(u"009"_s));
        EXPECT_EQ(depois.value(u"CONTA_CORRENTE_FORNECEDOR"_s), c.mantemConta ? QVariant(u"005678"_s) : QVariant());
        EXPECT_EQ(depois.value(u"CODIGO_BANCO_FORNECEDOR"_s), c.mantemConta ? QVariant(237) : QVariant());
        EXPECT_EQ(depois.value(u"CHAVE_PIX"_s), c.mantemConta ? QVariant(u"A@B.COM"_s) : QVariant(u"FORNECEDOR@EXEMPLO.COM.BR"_s));
        EXPECT_TRUE(depois.value(u"PIX_QRCODE"_s).isNull());
        EXPECT_EQ(depois.value(u"CODIGO_BARRA_BOLETO"_s), QVariant());  // the account rule's bill clearing
        EXPECT_TRUE(a.clicaTipoChave);
    }
    // An empty register key becomes empty text.
    EntradaVista e = Entrada(b, u"45"_s, true);
    const ArranjoVista a = AjustaCamposBancoVista(b, e, [] { return ChaveFornecedor{QVariant(), QVariant()}; });
    EXPECT_EQ(Escrito(a, u"CHAVE_PIX"_s), QVariant(QString()));
}

// A lookup list's item for a row's code: the same text first, else the same number for codes of
// digits; a letter code only by its text.
TEST(ArranjoBancosVista, ListItemOfARowsCode)
{
    const QStringList ted = {u"00001"_s, u"00005"_s, u"99999"_s};
    struct Caso {
        const char* codigo;
        int indice;
    };
    for (const Caso& c : {Caso{"5", 1}, Caso{"00005", 1}, Caso{" 5 ", 1}, Caso{"99999", 2}, Caso{"7", -1}, Caso{"", -1}, Caso{"x5", -1}})
        EXPECT_EQ(IndiceCodigoLista(ted, QString::fromLatin1(c.codigo)), c.indice) << c.codigo;
    const QStringList letras = {u"CC"_s, u"03"_s, u"3"_s};
    EXPECT_EQ(IndiceCodigoLista(letras, u"3"_s), 2) << "the same text before the same number";
    EXPECT_EQ(IndiceCodigoLista(letras, u"cc"_s), -1);
}
