// The checks before a manual note is posted, as one table, without a database.
#include "manual_notes/ChecagemNotaAvulsa.h"

#include <gtest/gtest.h>

#include <functional>

namespace tulva::manual_notes {
namespace {

// A note every step accepts.
NotaParaGravar boa()
{
    // Each test and each table row starts from a fresh copy of this note and changes just the
    // fields its case is about, so a value here that stops passing makes rows of the other tables
    // fail as well.
    NotaParaGravar n;
    n.dataEmissao = QDate(2026, 1, 10);
    n.dataSaida = QDate(2026, 1, 10);
    n.totalProdutos = 100.0;
    // The step named Moeda looks at this field: the row "sem moeda" sets it to null and expects
    // the missing-currency message.
    n.codigoIndice = 108;
    n.serie = QStringLiteral("1");
    n.categoria = 1081;
    n.operacao = QStringLiteral("V");
    n.codigoCliente = 1081;
    n.valorTotal = 100;
    // Several steps depend on this flag. An inactive category is refused on an insert but passes
    // on a note already stored, and the rows about a changed total or deleted titles must first
    // set it to false.
    n.inserindo = true;
    n.categoriaPermiteAvulsa = true;
    n.categoriaPermitidaEmpresa = true;
    return n;
}

// Returns the value the check wants written to a column, taking the first match. A column that was
// not set gives a marker text instead of a null QVariant, so a later isNull() proves that the
// check set the column to null on purpose.
QVariant valor(const ChecagemNota& r, const char* coluna)
{
    for (const auto& [c, v] : r.valores)
        if (c == QLatin1String(coluna)) return v;
    return QStringLiteral("<não definido>");
}

// Pins the number of steps and four positions in the list. The subscripts count from zero, so p[4]
// is the fifth step and p[17] the eighteenth; a step inserted or moved before one of them shifts
// its name and fails here.
TEST(ChecagemNotaAvulsa, VinteEDoisPassosNaOrdem)
{
    const auto& p = PassosChecagem();
    // ASSERT rather than EXPECT: with a shorter list the subscripts below would read past its end,
    // so the test has to stop here.
    ASSERT_EQ(p.size(), 22u);
    EXPECT_STREQ(p[4].nome, "SerieProdutorRural");
    EXPECT_STREQ(p[11].nome, "FinalidadeEmissao");
    EXPECT_STREQ(p[17].nome, "TravaNumeracao");
    EXPECT_STREQ(p[21].nome, "TransportadoraAtiva");
    const ChecagemNota r = ChecaNota(boa());
    EXPECT_FALSE(r.recusa) << r.passoRecusado.toStdString();
}

// Each row breaks the good note in one way and states the whole refusal: step, message, kind,
// field to focus, page and whether it is raised as an exception. Where a row breaks two things,
// the step earlier in the order must be the one told.
TEST(ChecagemNotaAvulsa, CadaRecusaComMensagemFocoEPagina)
{
    using T = RecusaNota::Tipo;
    // A null mensagem means the text is not compared for that row. An empty foco and a pagina of
    // -1 are the values of a refusal that points at no field and no page.
    const struct {
        const char* caso;
        std::function<void(NotaParaGravar&)> muda;
        const char* passo;
        QString mensagem;
        T tipo;
        const char* foco;
        int pagina;
        bool excecao;
    } casos[] = {
        {"sem emissão", [](auto& n) { n.dataEmissao = QVariant(); n.dataSaida = QVariant(); }, "DataEmissao",
         QStringLiteral("É necessário informar a Data de Emissão da Nota! Por favor, verifique!"), T::Erro, "", -1, false},
        {"sem saída", [](auto& n) { n.dataSaida = QVariant(); }, "DataSaida",
         QStringLiteral("É necessário informar a Data de Saída da Nota! Por favor, verifique!"), T::Erro, "", -1, false},
        {"sem total", [](auto& n) { n.totalProdutos = QVariant(); }, "TotalProdutos",
         QStringLiteral("É necessário informar o Total dos Produtos! Por favor, verifique!"), T::Erro, "", -1, false},
        {"sem moeda", [](auto& n) { n.codigoIndice = QVariant(); }, "Moeda",
         QStringLiteral("É necessário informar a Moeda! Por favor, verifique!"), T::Erro, "", -1, false},
        {"série 919", [](auto& n) { n.vCategoria = 1; n.serie = QStringLiteral("919"); }, "SerieProdutorRural",
         QStringLiteral("Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique configuração "
                        "nos Parametros Comerciais, aba Faturamento!"), T::Erro, "serie", -1, false},
        {"série 970", [](auto& n) { n.vCategoria = 1; n.serie = QStringLiteral("970"); }, "SerieProdutorRural", {}, T::Erro, "serie", -1, false},
        {"série com letras", [](auto& n) { n.vCategoria = 1; n.serie = QStringLiteral("A1"); }, "SerieProdutorRural", {}, T::Erro, "serie", -1, false},
        {"categoria inativa", [](auto& n) { n.categoriaAtiva = false; }, "CategoriaAtiva", QString(), T::Erro, "categoria", -1, false},
        {"sem nota referenciada", [](auto& n) { n.painelNotaReferencia = true; n.idNotaFiscalReferencia = QStringLiteral("  "); },
         "NotaReferenciada", QStringLiteral("Nota Referencia deve ser informada."), T::Informacao, "nota_referencia", 0, false},
        {"sem ECF", [](auto& n) { n.painelCupomFiscal = true; }, "CupomFiscal",
         QStringLiteral("ATENÇÃO: É necessário informar o Equipamento ECF. Por favor verifique!"), T::Informacao, "equipamento_ecf", 0, false},
        {"sem cupom", [](auto& n) { n.painelCupomFiscal = true; n.equipamentoEcf = QStringLiteral("1"); }, "CupomFiscal",
         QStringLiteral("ATENÇÃO: É necessário informar o Número do Cupom Fiscal. Por favor verifique!"), T::Erro, "numero_cupom", 0, true},
        {"sem data do cupom", [](auto& n) { n.painelCupomFiscal = true; n.equipamentoEcf = QStringLiteral("1");
                                            // The untouched date mask, two slashes among blanks,
                                            // counts as no date although the text is not empty.
                                            // Equipment and number are filled in because the step
                                            // tells the first one missing, in the order equipment,
                                            // number, date.
                                            n.numeroCupomTexto = QStringLiteral("55"); n.dataCupomTexto = QStringLiteral("  /  /    "); },
         "CupomFiscal", QStringLiteral("ATENÇÃO: É necessário informar a Data de Emissão do Cupom Fiscal. Por favor verifique!"),
         T::Informacao, "data_cupom", 0, false},
        {"cliente bloqueado", [](auto& n) { n.clienteBloqueado = true; }, "ClienteBloqueado",
         QStringLiteral("Não é possível realizar esta operação com um cliente bloqueado."), T::Erro, "", -1, false},
        {"pedido inexistente", [](auto& n) { n.numeroPedido = QStringLiteral("999"); }, "Pedido", QStringLiteral("Pedido inexistente!"),
         T::Erro, "", -1, false},
        {"título baixado", [](auto& n) { n.inserindo = false; n.valorTotalGravado = 90; n.titulosBaixados = true; n.instrucaoManual = true; },
         "TotalAlterado", QStringLiteral("A Atualização do valor do Titulo não será permitida, pois existem títulos Baixados para esta Nota"),
         T::Erro, "", -1, true},
        {"instrução manual", [](auto& n) { n.inserindo = false; n.valorTotalGravado = 90; n.instrucaoManual = true; }, "TotalAlterado",
         QStringLiteral("A Atualização do valor do Titulo não será permitida, pois existem instruções cadastras para este Título"),
         T::Erro, "", -1, true},
        {"categoria sem nota avulsa", [](auto& n) { n.categoriaPermiteAvulsa = false; }, "CategoriaAvulsa",
         QStringLiteral("Categoria informada não permite fazer nota avulsa."), T::Erro, "", -1, false},
        {"categoria nula passa 17 e falha 19", [](auto& n) { n.categoria = QVariant(); n.categoriaPermiteAvulsa = false;
                                                            // With no category the CategoriaAvulsa step lets the
                                                            // note through even though its flag is false, and
                                                            // the refusal comes from CategoriaEmpresa. The 17
                                                            // and 19 in the row's name count from one, on either
                                                            // side of TravaNumeracao at p[17].
                                                            n.categoriaPermitidaEmpresa = false; },
         "CategoriaEmpresa", QStringLiteral("Categoria não encontrada ou não permitida para a Empresa da Nota!"), T::Erro, "", -1, false},
        {"exportação sem porto", [](auto& n) { n.pnlEmbarque = true; }, "PortoEmbarque",
         QStringLiteral("Categoria informada define que se trata de uma nota de Exportação, portanto é obrigatório informar o Porto "
                        "Embarque da aba transportes! Por favor verifique!"), T::Erro, "", -1, false},
        {"cliente inativo", [](auto& n) { n.clienteAtivo = false; n.transportadoraAtiva = false; n.sequencialTransportadora = 3; },
         "ClienteAtivo", QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
         T::Erro, "", -1, false},
        {"transportadora inativa", [](auto& n) { n.transportadoraAtiva = false; n.sequencialTransportadora = 3; }, "TransportadoraAtiva",
         QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "),
         T::Erro, "", -1, false},
    };
    for (const auto& c : casos) {
        // The note is rebuilt for every row, so a change made by one case can't leak into the
        // next.
        NotaParaGravar n = boa();
        c.muda(n);
        const ChecagemNota r = ChecaNota(n);
        // The lines below read through r.recusa, which holds nothing when the note passes, so the
        // test must end here in that case. The rows after it are then not run.
        ASSERT_TRUE(r.recusa) << c.caso;
        // The step's name shows which check refused. "cliente inativo" also makes the carrier
        // inactive and must still report ClienteAtivo, the earlier of the two.
        EXPECT_EQ(r.passoRecusado, QString::fromLatin1(c.passo)) << c.caso;
        // Both QString() and {} in the table are null strings, so rows such as "série 970" check
        // the step and the focus without repeating the long text.
        if (!c.mensagem.isNull()) { EXPECT_EQ(r.recusa->mensagem, c.mensagem) << c.caso; }
        EXPECT_EQ(r.recusa->tipo, c.tipo) << c.caso;
        EXPECT_EQ(r.recusa->foco, QString::fromLatin1(c.foco)) << c.caso;
        EXPECT_EQ(r.recusa->pagina, c.pagina) << c.caso;
        EXPECT_EQ(r.recusa->excecao, c.excecao) << c.caso;
        EXPECT_FALSE(r.apagaTitulos) << c.caso; // a refused post does nothing
    }
}

// The near misses of the refusals above. Series 920 and 969 are the inclusive ends of the range
// whose outer neighbours 919 and 970 are refused, and 970 itself passes when vCategoria is not set
// to 1. A stored total of 100 equals the note's 100, so settled titles don't matter.
TEST(ChecagemNotaAvulsa, PassamSemRecusa)
{
    const struct {
        const char* caso;
        std::function<void(NotaParaGravar&)> muda;
    } casos[] = {
        {"série 920", [](auto& n) { n.vCategoria = 1; n.serie = QStringLiteral("920"); }},
        {"série 969", [](auto& n) { n.vCategoria = 1; n.serie = QStringLiteral("969"); }},
        {"série vazia", [](auto& n) { n.vCategoria = 1; n.serie.clear(); }},
        {"série fora sem produtor rural", [](auto& n) { n.serie = QStringLiteral("970"); }},
        {"categoria inativa já gravada", [](auto& n) { n.inserindo = false; n.categoriaAtiva = false; }},
        {"bloqueado fora de venda", [](auto& n) { n.operacao = QStringLiteral("T"); n.clienteBloqueado = true; }},
        {"exportação em F", [](auto& n) { n.pnlEmbarque = true; n.situacao = QStringLiteral("F"); }},
        {"cliente zero", [](auto& n) { n.codigoCliente = 0; n.clienteAtivo = false; }},
        {"total igual ao gravado", [](auto& n) { n.inserindo = false; n.valorTotalGravado = 100; n.titulosBaixados = true; }},
    };
    // EXPECT is enough in this loop because nothing is read through r.recusa; all rows run, and
    // the message names the step that refused.
    for (const auto& c : casos) {
        NotaParaGravar n = boa();
        c.muda(n);
        const ChecagemNota r = ChecaNota(n);
        EXPECT_FALSE(r.recusa) << c.caso << " " << r.passoRecusado.toStdString();
    }
}

// Covers what an accepted note yields besides the absence of a refusal: the column values to write
// and the two action flags, travaTabelas and apagaTitulos. The first half is an insert, the second
// an update of a stored note.
TEST(ChecagemNotaAvulsa, ValoresCompletadosEAcoesDaUnidade)
{
    NotaParaGravar n = boa();
    // Zero stands for no coupon: the column is expected to be written as null, not as 0.
    n.numeroCupomFiscal = 0;
    n.numeroGravado = QVariant(); // stored without a number
    n.sequencialCondicaoPagamento = 861;
    // The blanks around the number don't prevent a match. The pair below is the order that was
    // found, its first value going to SEQUENCIAL_PEDIDO and its second to SEQUENCIAL_ROMANEIO; a
    // number without a pair is refused as "Pedido inexistente!".
    n.numeroPedido = QStringLiteral(" 86 ");
    n.pedido = std::make_pair(QVariant(8601), QVariant(861));
    n.calculoFaturamento = QStringLiteral("METODO_C");
    n.propriedadeRural = QStringLiteral("1");
    n.ufPropriedade = QStringLiteral("GO");
    n.bloqueiaNumeracao = true;
    ChecagemNota r = ChecaNota(n);
    ASSERT_FALSE(r.recusa);
    EXPECT_TRUE(valor(r, "NUMERO_CUPOM_FISCAL").isNull());
    EXPECT_EQ(valor(r, "NOTA_SAIDA").toInt(), 0);
    EXPECT_EQ(valor(r, "SEQUENCIAL_CONDICAO_PAGAMENTO").toInt(), 861);
    EXPECT_EQ(valor(r, "SEQUENCIAL_PEDIDO").toInt(), 8601);
    EXPECT_EQ(valor(r, "SEQUENCIAL_ROMANEIO").toInt(), 861);
    EXPECT_EQ(valor(r, "UF").toString(), QStringLiteral("GO"));
    // Neither the referenced-note panel nor an ICMS transfer applies to this note, which leaves
    // the purpose "1".
    EXPECT_EQ(valor(r, "FINALIDADE_EMISSAO").toString(), QStringLiteral("1"));
    EXPECT_TRUE(r.travaTabelas);
    EXPECT_FALSE(r.apagaTitulos);

    // The stored number wins; an empty order clears its keys; a changed total deletes the titles.
    n = boa();
    n.inserindo = false;
    n.numeroGravado = 1234;
    // The stored 90 against the note's 100 is the same change that is refused when titles are
    // settled or have manual instructions. With neither of them the post goes on and asks for the
    // titles to be deleted.
    n.valorTotalGravado = 90;
    n.bloqueiaNumeracao = true;
    r = ChecaNota(n);
    ASSERT_FALSE(r.recusa);
    EXPECT_EQ(valor(r, "NOTA_SAIDA").toInt(), 1234);
    EXPECT_TRUE(valor(r, "SEQUENCIAL_PEDIDO").isNull());
    EXPECT_TRUE(r.apagaTitulos);
    EXPECT_FALSE(r.travaTabelas); // only inserts lock
}

// With the panel shown, a null or blank purpose becomes "2" and a filled one is left alone.
// Without the panel the purpose is always rewritten, to "3" for an ICMS transfer and to "1"
// otherwise, whatever it held before.
TEST(ChecagemNotaAvulsa, FinalidadePeloPainelDaNotaReferenciada)
{
    const struct {
        bool painel;
        QVariant finalidade;
        int transferencia;
        QString esperada;
    } casos[] = {
        {true, QVariant(), 0, QStringLiteral("2")},
        {true, QStringLiteral(" "), 0, QStringLiteral("2")},
        {true, QStringLiteral("4"), 0, QStringLiteral("<não definido>")}, // kept
        {false, QStringLiteral("2"), 1, QStringLiteral("3")},
        {false, QStringLiteral("2"), 0, QStringLiteral("1")},
    };
    for (const auto& c : casos) {
        NotaParaGravar n = boa();
        n.painelNotaReferencia = c.painel;
        // The panel makes a reference mandatory, so a blank one would be refused at
        // NotaReferenciada. It is filled in for the rows without the panel too, where it changes
        // nothing expected here.
        n.idNotaFiscalReferencia = QStringLiteral("77");
        n.finalidadeEmissao = c.finalidade;
        n.nfeTransferenciaIcms = c.transferencia;
        EXPECT_EQ(valor(ChecaNota(n), "FINALIDADE_EMISSAO").toString(), c.esperada) << c.painel << c.transferencia;
    }
}

} // namespace
} // namespace tulva::manual_notes
