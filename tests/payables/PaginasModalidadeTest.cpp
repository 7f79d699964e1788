// The thirteen bank pages built offscreen from their declarations: every declared control exists
// under its name with its kind, column and codes; every part the dispatch names was built; every
// column is one of the modality row's; and the view-based pages' lists come from the database.
#include "payables/modality/PaginasModalidade.h"

#include "frame/FrameTestSupport.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <set>

using namespace tulva;
using namespace tulva::payables::modality;
using namespace Qt::StringLiterals;

namespace {

// The columns of the modality query that are not stored (the detail's derived columns).
const std::set<QString> kDerivadas = {u"BANCO_CREDITO"_s, u"LINHA_DIGITAVEL_BLOCO1"_s, u"LINHA_DIGITAVEL_BLOCO2"_s,
                                      u"LINHA_DIGITAVEL_BLOCO3"_s, u"LINHA_DIGITAVEL_BLOCO4"_s, u"CODIGO_PARAMETRO_PAG_INSS"_s,
                                      u"DESCRICAO_PARAMETRO_PAG_INSS"_s};

void Percorre(const std::vector<Controle>& controles, const std::function<void(const Controle&)>& f)
{
    for (const Controle& c : controles) {
        f(c);
        Percorre(c.filhos, f);
    }
}

bool DoTipo(const Controle& c, QWidget* w)
{
    switch (c.tipo) {
    case Tipo::SubPaginas: return qobject_cast<QTabWidget*>(w);
    case Tipo::SubPagina: case Tipo::Painel: return w != nullptr;
    case Tipo::Grupo: return qobject_cast<QGroupBox*>(w);
    case Tipo::Edit: return qobject_cast<platform::DBEdit*>(w);
    case Tipo::Numero: return qobject_cast<platform::TNumEdit*>(w);
    case Tipo::Data: return qobject_cast<platform::DBDateEdit*>(w);
    case Tipo::Memo: return qobject_cast<platform::DBMemo*>(w);
    case Tipo::Marca: return qobject_cast<platform::DBCheckBox*>(w);
    case Tipo::Radio: case Tipo::RadioLivre: return qobject_cast<platform::DBRadioGroup*>(w);
    case Tipo::Lista: return qobject_cast<QComboBox*>(w);
    case Tipo::Rotulo: return qobject_cast<QLabel*>(w);
    case Tipo::Texto: return qobject_cast<QLineEdit*>(w);
    case Tipo::Botao: return qobject_cast<QPushButton*>(w);
    case Tipo::Grade: return qobject_cast<platform::DBGrid*>(w);
    }
    return false;
}

platform::DataAware* Ligado(QWidget* w)
{
    if (auto* x = qobject_cast<platform::DBEdit*>(w)) return x;
    if (auto* x = qobject_cast<platform::TNumEdit*>(w)) return x;
    if (auto* x = qobject_cast<platform::DBDateEdit*>(w)) return x;
    if (auto* x = qobject_cast<platform::DBMemo*>(w)) return x;
    if (auto* x = qobject_cast<platform::DBCheckBox*>(w)) return x;
    if (auto* x = qobject_cast<platform::DBRadioGroup*>(w)) return x;
    return nullptr;
}

TEST(PaginasModalidade, EveryDeclaredControlIsBuiltWithItsColumnAndCodes)
{
    QWidget janela;
    auto* paginas = new QTabWidget(&janela);
    platform::DataSource fonte;
    const WidgetsModalidade w = ConstroiPaginas(paginas, &fonte);

    ASSERT_EQ(DeclaracoesPaginas().size(), 13u);
    ASSERT_EQ(paginas->count(), 13);
    std::set<QString> nomes;
    for (int i = 0; i < paginas->count(); ++i) {
        const DeclaracaoPagina& d = DeclaracoesPaginas()[size_t(i)];
        SCOPED_TRACE(d.nome.toStdString());
        EXPECT_EQ(paginas->widget(i), w.widget(d.nome));
        EXPECT_EQ(paginas->tabText(i), d.legenda);
        EXPECT_TRUE(nomes.insert(d.nome).second);
        Percorre(d.controles, [&](const Controle& c) {
            SCOPED_TRACE(c.nome.toStdString());
            EXPECT_FALSE(c.nome.isEmpty());
            EXPECT_TRUE(nomes.insert(c.nome).second) << "two controls named " << c.nome.toStdString();
            QWidget* x = w.widget(c.nome);
            ASSERT_NE(x, nullptr);
            EXPECT_EQ(x->objectName(), c.nome);
            EXPECT_TRUE(DoTipo(c, x));
            // The built control lies on its page.
            EXPECT_TRUE(w.widget(d.nome)->isAncestorOf(x));
            if (c.tipo == Tipo::Radio || c.tipo == Tipo::Marca || c.tipo == Tipo::Edit || c.tipo == Tipo::Numero
                || c.tipo == Tipo::Data || c.tipo == Tipo::Memo) {
                platform::DataAware* l = Ligado(x);
                ASSERT_NE(l, nullptr);
                EXPECT_EQ(l->dataSource(), &fonte);
                EXPECT_EQ(l->dataField(), c.coluna);
            }
            if (c.tipo == Tipo::Radio) {
                auto* r = qobject_cast<platform::DBRadioGroup*>(x);
                QStringList textos;
                for (const Codigo& i : c.itens) textos << i.texto;
                EXPECT_EQ(r->items(), textos);
                EXPECT_FALSE(c.itens.empty());
            }
            if (c.tipo == Tipo::Lista) {
                auto* cb = qobject_cast<QComboBox*>(x);
                ASSERT_EQ(size_t(cb->count()), c.itens.size());
                for (int k = 0; k < cb->count(); ++k) {
                    EXPECT_EQ(cb->itemText(k), c.itens[size_t(k)].texto);
                    EXPECT_EQ(cb->itemData(k).toString(), c.itens[size_t(k)].codigo);
                }
            }
        });
        // The modality list is the bank's list, in its order.
        const Pagina p = d.pagina;
        auto* lista = w.get<QComboBox>(NomeElemento(p, Elemento::ListaModalidade));
        ASSERT_NE(lista, nullptr);
        const Codigos& m = Modalidades(BancoDaPagina(p), p == Pagina::Bradesco240 ? u"CNAB 240"_s : QString());
        ASSERT_EQ(size_t(lista->count()), m.size());
        for (size_t k = 0; k < m.size(); ++k) EXPECT_EQ(lista->itemText(int(k)), m[k].texto);
        // Every part the dispatch names exists on the page.
        for (int e = int(Elemento::PaginaBanco); e <= int(Elemento::ListaModalidade); ++e) {
            const QString nome = NomeElemento(p, Elemento(e));
            if (!nome.isEmpty()) { EXPECT_NE(w.widget(nome), nullptr) << nome.toStdString(); }
        }
        // The sub-pages are tabs of the page's own page control.
        auto* subs = w.get<QTabWidget>(NomeElemento(p, Elemento::SubPaginas));
        ASSERT_NE(subs, nullptr);
        for (Elemento s : {Elemento::SubCC, Elemento::SubTIT, Elemento::PagforDDA})
            if (!NomeElemento(p, s).isEmpty()) { EXPECT_GE(subs->indexOf(w.widget(NomeElemento(p, s))), 0); }
        // The barcode-type members of the register sit on the títulos sub-page.
        EXPECT_NE(w.widget(NomeElemento(p, Elemento::EditCodigoBarra)), nullptr);
    }
    // The names the register room's type edits and the barcode entry use.
    for (const char* n : {"dbtTipoCodBarBB", "psqTipoCodBarbradesco", "edtSofisaTipoCodBarraTT", "ed_Codigo_Barra", "rg_Linha_Barra",
                          "EdtCodBarraSicoob", "RdGTipoLayoutSicoob", "memoChave", "edBanco"})
        EXPECT_NE(w.widget(QString::fromLatin1(n)), nullptr) << n;
    // Bradesco PAGFOR's five sub-pages in their order.
    auto* pagfor = w.get<QTabWidget>(NomeElemento(Pagina::BradescoPagfor, Elemento::SubPaginas));
    ASSERT_EQ(pagfor->count(), 5);
    EXPECT_EQ(pagfor->tabText(3), u"Cheque OP"_s);
    EXPECT_EQ(pagfor->tabText(4), u"Rastreamento de Títulos (DDA)"_s);
}

class PaginasNoBanco : public ::testing::Test {
protected:
    platform::Connection& banco() { return biblioteca.banco(); }
    test::BibliotecaConectada biblioteca;
};

TEST_F(PaginasNoBanco, EveryColumnIsOneOfTheModalityRow)
{
    std::set<QString> colunas = kDerivadas;
    const auto r = banco().exec(u"SELECT upper(column_name) FROM information_schema.columns "
                                "WHERE table_schema = 'tulva_fin' AND table_name = 'titulo_pagar_modalidade'"_s);
    for (int i = 0; i < r.rowCount(); ++i) colunas.insert(r.value(i, 0).toString());
    ASSERT_GT(colunas.size(), 60u);
    for (const DeclaracaoPagina& d : DeclaracoesPaginas())
        Percorre(d.controles, [&](const Controle& c) {
            if (!c.coluna.isEmpty()) { EXPECT_TRUE(colunas.count(c.coluna)) << d.nome.toStdString() << " " << c.nome.toStdString() << " " << c.coluna.toStdString(); }
        });
    // The paying company's columns Q_EmpresaLocal reads.
    EXPECT_EQ(banco().scalar(u"SELECT count(*) FROM information_schema.columns WHERE table_schema = 'tulva_fis' "
                             "AND table_name = 'empresa' AND column_name IN ('cgc', 'razao_social', 'tipo_pessoa')"_s).toInt(), 3);
}

TEST_F(PaginasNoBanco, TheViewBanksListTheirCodeGroups)
{
    // The groups each view-based page arranges itself by: every code is in the bank's view.
    const std::pair<int, const char*> grupos[] = {
        {41, "01 03 05 10 41 43 20 30 31 11 16 17 18 45"},
        {422, "CC DOC TED CHQ CAB COB"},
        {637, "01 03 04 05 41 43 44 50 70 30 31 11 16 17 18 19 20 21 22 23 24 25 26 27 45 47"},
        {756, "01 03 05 41 43 30 31 11 16 17 18"},
    };
    for (auto [banco_, codigos] : grupos) {
        const auto r = banco().exec(u"SELECT modalidade_pagamento, descricao_modalidade, tipo, eviar_observacao "
                                    "FROM tulva_fin.v_descricao_modalidade_pagto WHERE codigo_banco = :b ORDER BY descricao_modalidade"_s,
                                    {{u"b"_s, banco_}});
        QStringList lidos;
        for (int i = 0; i < r.rowCount(); ++i) {
            lidos << r.value(i, 0).toString();
            EXPECT_FALSE(r.value(i, 1).toString().isEmpty());
        }
        QStringList esperados = QString::fromLatin1(codigos).split(u' ');
        lidos.sort();
        esperados.sort();
        EXPECT_EQ(lidos, esperados) << banco_;
    }
    // The purposes and complements of the three FEBRABAN banks; none for Safra.
    for (const char* v : {"v_finalidade_doc_pagto", "v_comp_tipo_servico_pagto", "v_finalidade_ted_pagto"}) {
        for (int b : {41, 637, 756})
            EXPECT_GT(banco().scalar(u"SELECT count(*) FROM tulva_fin.%1 WHERE codigo_banco = :b"_s.arg(QLatin1String(v)), {{u"b"_s, b}}).toInt(), 0)
                << v << " " << b;
        EXPECT_EQ(banco().scalar(u"SELECT count(*) FROM tulva_fin.%1 WHERE codigo_banco = 422"_s.arg(QLatin1String(v))).toInt(), 0) << v;
    }
    // Banrisul's PIX goes with the account group.
    EXPECT_EQ(banco().scalar(u"SELECT tipo FROM tulva_fin.v_descricao_modalidade_pagto WHERE codigo_banco = 41 AND modalidade_pagamento = '45'"_s).toString(), u"CC"_s);
}

} // namespace
