// "Est&oque" and "Consulta Saldo Estoque" on real rows (seed `pedidos` and the availability of
// 05/01/2026 below): by region, by team, by neither, and the report's pages read back.
#include "PedidosSupport.h"

#include "orders/TF_DigitacaoPedidoConsultaSaldo.h"
#include "frame/TF_Preview.h"
#include "platform/DBGrid.h"
#include "platform/Numbers.h"
#include "support/ConfiguracaoDaVez.h"

#include <QPushButton>

#include <stdexcept>

using namespace tulva;
using tulva::test::Pedidos;

namespace {

// Company 1's availability of 05/01/2026 (and one of the day after, never shown):
//   8601 PICANHA CX   region 861: 100 + 20 reallocated, 30 sold;  region 862: 500;  team 86: 40 - 10, 5 sold
//   8602 CARNE MOIDA  region 861: 50, 50 sold;                    team 86: 0 allocated, 3 sold (left out)
//   8603 LINGUICA PCT region 861: 0 allocated, 5 sold (left out)
class ConsultaSaldo : public Pedidos {
protected:
    // The rows hang on one another by id: the day (1 or 2), the product of that day (11 to 13, or
    // 21), then its regions and teams. They go in from the day downwards, and the tests change
    // nothing but the filter mode and the search.
    void SetUp() override
    {
        Pedidos::SetUp();
        executa(R"(INSERT INTO tulva_ven.disponibilidade_venda (id_disponibilidade_venda, codigo_empresa, data) VALUES
                     (1, 1, '2026-01-05'), (2, 1, '2026-01-06'))");
        executa(R"(INSERT INTO tulva_ven.disponibilidade_produto (id_disponibilidade_produto, id_disponibilidade_venda, sequencial_produto) VALUES
                     (11, 1, 8601), (12, 1, 8602), (13, 1, 8603), (21, 2, 8601))");
        // The NULL quantities are there for the sums to treat as 0: row 3 is 50 allocated with
        // nothing reallocated. Row 5 belongs to the day after, and its 999 would stand out if the
        // date were ignored.
        executa(R"(INSERT INTO tulva_ven.disponibilidade_regiao (id_disponibilidade_regiao, id_disponibilidade_produto, sequencial_regiao_venda,
                                                             quantidade_inicial, quantidade_realocada, vendido) VALUES
                     (1, 11, 861, 100, 20, 30), (2, 11, 862, 500, NULL, NULL), (3, 12, 861, 50, NULL, 50), (4, 13, 861, 0, NULL, 5),
                     (5, 21, 861, 999, 0, 0))");
        // A reallocation can be negative: 40 - 10 leaves 30 allocated to the team, and 5 sold
        // leave a balance of 25.
        executa(R"(INSERT INTO tulva_ven.disponibilidade_equipe_venda (id_disponibilidade_equipe_venda, id_disponibilidade_produto, id_equipe_venda,
                                                                   quantidade_inicial, quantidade_realocada, vendido) VALUES
                     (1, 11, 861, 40, -10, 5), (2, 12, 861, 0, 0, 3))");
    }
    // The filter goes into the SQL as it is written, so the caller brings the quotes: "'R'" for a
    // letter, "NULL" for no mode at all.
    void modo(const char* filtro)
    {
        executa(QString("UPDATE tulva_ven.parametros SET filtro_digitacao_pedido = %1 WHERE codigo_empresa = 1").arg(filtro));
    }
    // The list searched on 05/01/2026 by the field and text given.
    void busca(int indice, const QString& texto)
    {
        campo(indice, "=", texto);
        // The range runs to the 31st, so the availability of the 6th lies inside it too; the
        // dialog is expected to take the first day, the 5th.
        pesquisa(QDate(2026, 1, 5), QDate(2026, 1, 31));
    }
    // The dialog's rows as "product|allocated|sold|balance", and its report's first page texts.
    struct Visto {
        // Left empty when the dialog has no dataset or the dataset is not open, which is how a
        // mode without a filter shows here.
        QStringList linhas;
        QStringList pagina;
        // Stays 0 when no preview opens, so a test can tell a report that was not printed from an
        // empty one.
        int paginas = 0;
        // The background colours of the first page in drawing order, one for each image named
        // "Fundo".
        QList<QColor> fundos;
    };
    // Opens the dialog from the list, copies what it shows and rejects it. With `imprime` the
    // report is printed to the preview and read there; with `retrato` a picture of the dialog is
    // saved under that name.
    Visto abre(bool imprime = false, const char* retrato = nullptr)
    {
        Visto v;
        // The handler is set before the click because the dialog is modal: everything inside runs
        // while the click further down has not yet returned, and fills `v` by reference.
        ui.onModal([&](QDialog& d) {
            auto* w = qobject_cast<orders::TF_DigitacaoPedidoConsultaSaldo*>(&d);
            EXPECT_NE(w, nullptr);
            // The handler must return a dialog result, so it uses EXPECT and an explicit return;
            // an ASSERT returns nothing and would not compile here.
            if (!w) return int(QDialog::Rejected);
            if (platform::Dataset* q = w->DS_ConsultaEstoque->dataset(); q && q->active())
                for (q->first(); !q->eof(); q->next())
                    v.linhas << QString("%1|%2|%3|%4")
                                    .arg(q->field("DESCRICAO_PRODUTO").asString(), q->field("ESTOQUE").asString(),
                                         q->field("VENDIDOS").asString(), q->field("DISPONIVEL").asString());
            if (retrato) test::SalvaRetrato(*w, retrato);
            if (imprime) {
                // The preview opens inside the print button's click, while the dialog's own
                // handler is still running, so its handler is set here, just before that click.
                ui.onModal([&](QDialog& p) {
                    auto* preview = qobject_cast<frame::TF_Preview*>(&p);
                    EXPECT_NE(preview, nullptr);
                    // The texts and images can be read only from a rendered report, so the
                    // preview's page source is cast down to that type first.
                    const auto* r = preview ? dynamic_cast<const platform::RenderedReport*>(preview->Paginas()) : nullptr;
                    EXPECT_NE(r, nullptr);
                    if (r) {
                        v.paginas = r->pageCount();
                        v.pagina = r->pageTexts(0);
                        // A row's background is a plain image, so its first pixel is enough to
                        // tell the tint.
                        for (const auto& e : r->pages.at(0))
                            if (e.element.kind == platform::ElementKind::Image && e.element.name == "Fundo")
                                v.fundos << e.element.image.pixelColor(0, 0);
                    }
                    return int(QDialog::Rejected);
                });
                w->B_Imprime->click();
            }
            return int(QDialog::Rejected);
        });
        lista().B_Estoque->click();
        return v;
    }
};

TEST_F(ConsultaSaldo, ByRegionTheRegionsAllocatedProductsOfTheListsDay)
{
    // In mode 'R' the dialog goes by the region searched for in the list, so the field and the
    // mode have to agree.
    modo("'R'");
    busca(orders::CampoRegiaoVenda, "861");
    // Held in a named object so that the footer setting lives through the whole of abre, where the
    // report is rendered.
    const test::ConfiguracaoDaVez rodape({{QStringLiteral("saldo_estoque/rodape"), QStringLiteral("TULVA - Sistema de Gestão")}});
    const Visto v = abre(true, "saldo-estoque.png");
    // 100 + 20 - 30 gives 90 for 8601. 8602 sold all its 50 and still shows, with 0, while 8603,
    // with nothing allocated, does not. The order does not follow the product code: 8602 comes
    // before 8601.
    EXPECT_EQ(v.linhas, QStringList({"008602-CARNE MOIDA|50|50|0", "008601-PICANHA CX|120|30|90"}));
    ASSERT_EQ(v.paginas, 1);
    // The dataset gives plain figures such as 50, and the page prints them with three decimals and
    // a comma, 50,000.
    for (const char* t : {"Saldo Estoque", "Região de Venda:", "861 - NORTE 86", "Data:", "05/01/2026", "Produto", "Alocado",
                          "Vendido", "Saldo para Venda", "008602-CARNE MOIDA", "50,000", "0,000", "008601-PICANHA CX",
                          "120,000", "30,000", "90,000", "TULVA - Sistema de Gestão", "Emissão:", "Pag.:", "1", "Usuário:"})
        EXPECT_TRUE(v.pagina.contains(QString::fromUtf8(t))) << t << "\n" << v.pagina.join(" | ").toStdString();
    // The user is asked of the database, as the name depends on the connection the tests run with.
    EXPECT_TRUE(v.pagina.contains(valor("SELECT tulva.usuario_banco()").toString()));
    // Each row's balance is its allocation less what was sold, as the availability rows give them.
    EXPECT_EQ(valor("SELECT sum(nvl(quantidade_inicial, 0) + nvl(quantidade_realocada, 0) - nvl(vendido, 0)) FROM tulva_ven.disponibilidade_regiao "
                    "WHERE sequencial_regiao_venda = 861 AND quantidade_inicial > 0 AND id_disponibilidade_produto IN (11, 12)")
                  .toInt(),
              90);
    EXPECT_EQ(v.fundos, QList<QColor>({QColor(0xDB, 0xDB, 0xDB), QColor(Qt::white)})) << "rows alternate, tinted first";
}

// One list and one dialog, run through the three modes in turn; both the mode and the field
// searched by decide what is shown.
TEST_F(ConsultaSaldo, ByTeamOrByNeitherTheListsFilter)
{
    modo("'E'");
    busca(orders::CampoEquipeVenda, "86");
    Visto v = abre(true);
    EXPECT_EQ(v.linhas, QStringList({"008601-PICANHA CX|30|5|25"})) << "the team's products allocated something";
    EXPECT_TRUE(v.pagina.contains("Equipe de Venda:"));
    EXPECT_TRUE(v.pagina.contains("86 - EQUIPE 86"));
    EXPECT_FALSE(v.pagina.contains("Região de Venda:"));
    // The list searching by another field: team "0", nothing; the same in region mode.
    busca(orders::CampoCliente, "8611");
    EXPECT_TRUE(abre().linhas.isEmpty());
    modo("'R'");
    EXPECT_TRUE(abre().linhas.isEmpty());
    // Any other mode shows nothing and prints nothing.
    modo("NULL");
    busca(orders::CampoRegiaoVenda, "861");
    // Printing is asked for here on purpose, so that the missing preview comes from the mode and
    // not from a button left alone.
    v = abre(true);
    EXPECT_TRUE(v.linhas.isEmpty());
    EXPECT_EQ(v.paginas, 0) << "no preview";
}

TEST_F(ConsultaSaldo, AReportOfManyRowsRunsOverPagesEachWithItsFooter)
{
    modo("'R'");
    // The codes 87001 to 87120 print with six digits, as 087001 and so on, which lets the page
    // reader below tell them from 8601 and 8602.
    executa(R"(INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao)
               SELECT 87000 + g, 87000 + g, 'PRODUTO ' || lpad(g::text, 3, '0') FROM generate_series(1, 120) g)");
    executa(R"(INSERT INTO tulva_ven.disponibilidade_produto (id_disponibilidade_produto, id_disponibilidade_venda, sequencial_produto)
               SELECT 1000 + g, 1, 87000 + g FROM generate_series(1, 120) g)");
    // Product g has g allocated and 1 sold, so its balance is g - 1; the first one ends at 0 and
    // is still listed. Ids above 1000 let the sum further down pick out these rows.
    executa(R"(INSERT INTO tulva_ven.disponibilidade_regiao (id_disponibilidade_regiao, id_disponibilidade_produto, sequencial_regiao_venda,
                                                            quantidade_inicial, quantidade_realocada, vendido)
               SELECT 1000 + g, 1000 + g, 861, g, 0, 1 FROM generate_series(1, 120) g)");
    busca(orders::CampoRegiaoVenda, "861");
    // The dialog is built directly on the list, without the button, so the test can hold its
    // report and render it several times.
    orders::TF_DigitacaoPedidoConsultaSaldo w(lista());
    w.show();
    // The 120 generated products and the two of region 861 with something allocated, 8601 and
    // 8602.
    ASSERT_EQ(w.DS_ConsultaEstoque->dataset()->recordCount(), 122);
    const auto relatorio = w.Relatorio();
    ASSERT_TRUE(relatorio);
    const platform::RenderedReport r = relatorio->render(QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
    ASSERT_GE(r.pageCount(), 2);
    int linhas = 0;
    double saldo = 0;
    for (int p = 0; p < r.pageCount(); ++p) {
        const QStringList t = r.pageTexts(p);
        EXPECT_TRUE(t.contains("Saldo Estoque")) << p;
        EXPECT_TRUE(t.contains(QString::number(p + 1))) << "page number " << p + 1;
        // The page's texts come as one flat list, in which a row is four in sequence: product,
        // allocated, sold, balance. The bound i + 3 keeps the balance inside the list.
        for (int i = 0; i + 3 < t.size(); ++i)
            if (t[i].startsWith("087")) {
                ++linhas;
                // A balance that cannot be read counts as -1e9, which ruins the sum instead of
                // passing unnoticed.
                saldo += platform::parseTypedDecimal(t[i + 3]).value_or(-1e9);
            }
    }
    // Together with the sum below, this shows that no row is lost or printed twice where one page
    // ends and the next begins.
    EXPECT_EQ(linhas, 120);
    // The printed balances add up to the rows' own: sum of g - 1 over 1..120.
    EXPECT_DOUBLE_EQ(saldo, valor("SELECT sum(quantidade_inicial - vendido) FROM tulva_ven.disponibilidade_regiao WHERE id_disponibilidade_regiao > 1000").toDouble());
    // The logo is read once for the report's renderings and placed in its header; a read that
    // fails leaves the header without it and the report whole.
    int leituras = 0;
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    // The report takes the logo as a function to call, so the test can count the reads.
    orders::RelatorioSaldoEstoque comLogo(*w.DS_ConsultaEstoque->dataset(), orders::RelatorioSaldoEstoque::Modo::Regiao, [&] {
        ++leituras;
        return logo;
    });
    // Finds the logo on the first page; a null image means that the header was drawn without one.
    const auto logotipo = [](const platform::RenderedReport& paginas) {
        for (const auto& e : paginas.pages.at(0))
            if (e.element.name == "Logotipo") return e.element.image;
        return QImage();
    };
    EXPECT_EQ(logotipo(comLogo.render()).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(logotipo(comLogo.render()).pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(leituras, 1);
    // The return type is written out because the body only throws, and the lambda would otherwise
    // be taken as returning nothing.
    orders::RelatorioSaldoEstoque semLogo(*w.DS_ConsultaEstoque->dataset(), orders::RelatorioSaldoEstoque::Modo::Regiao,
                                          []() -> QImage { throw std::runtime_error("logotipo ilegível"); });
    const platform::RenderedReport semImagem = semLogo.render();
    EXPECT_TRUE(logotipo(semImagem).isNull());
    // The same number of pages as the first rendering: a missing logo does not cost the report any
    // rows or pages.
    EXPECT_EQ(semImagem.pageCount(), r.pageCount());
    // A second rendering starts tinted again.
    const platform::RenderedReport again = relatorio->render();
    for (const auto& e : again.pages.at(0))
        if (e.element.name == "Fundo") {
            EXPECT_EQ(e.element.image.pixelColor(0, 0), QColor(0xDB, 0xDB, 0xDB));
            break;
        }
}

} // namespace
