// "Detalhes Ordem Compra": a purchase order linked to the entry note.
#include "entry_notes/subforms/TF_Nota_Entrada_Detalhe_Ordem_Novo.h"

#include "entry_notes/base/JanelaOrdemCompra.h"
#include "entry_notes/base/OrdensCompraNota.h"

#include "frame/TF_PesquisaGlobal.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::subforms {

namespace {

bool EmEdicao(const platform::Query& q)
{
    return q.editing();
}

const QString kMascaraValor = u"#,##0.00"_s;

} // namespace

TF_Nota_Entrada_Detalhe_Ordem_Novo::TF_Nota_Entrada_Detalhe_Ordem_Novo(OrdensNotaEntrada& detalhe)
    : TF_DetailGrid2(detalhe.janelaDetalhe()), detalhe_(detalhe)
{
    using platform::Arrange, platform::at;
    setObjectName(u"F_Nota_Entrada_Detalhe_Ordem_Novo"_s);
    setWindowTitle(u"Detalhes Ordem Compra"_s);
    platform::FormBuilder ui(this, detalhe.OrdensEntregues().database());
    platform::DataSource* fonte = &detalhe.FonteOrdensEntregues();
    platform::Area p = ui.area(Corpo, Arrange::GridCaptionsAbove);
    DBEdit1 = p.edit(u"DBEdit1"_s, platform::Bound{fonte, u"NUMERO_ORDEM"_s}, u"Ordem Compra"_s, at(1, 0));
    b_pesquisa = p.button(u"b_pesquisa"_s, u"..."_s, at(1, 1));
    const auto rotulo = [&](const char* nome, const char* titulo, int coluna) {
        p.label(QString::fromLatin1(nome) + u"_Titulo"_s, QString::fromUtf8(titulo), at(2, coluna));
        QLabel* l = p.label(QString::fromLatin1(nome), {}, at(3, coluna));
        l->setStyleSheet(u"font-weight: bold; color: navy;"_s);
        return l;
    };
    Edit1 = rotulo("Edit1", "Data", 0);
    Edit2 = rotulo("Edit2", "Processo Compra", 1);
    Edit4 = rotulo("Edit4", "Valor", 2);
    Edit4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    FirstTabField = DBEdit1;
    // Enter runs the check without leaving the box.
    Enter1 = new QAction(u"Enter"_s, this);
    Enter1->setObjectName(u"Enter1"_s);
    Enter1->setShortcut(QKeySequence(Qt::Key_Return));
    Enter1->setShortcutContext(Qt::WidgetShortcut);
    DBEdit1->addAction(Enter1);
    ui.on(Enter1, [this] { Enter1Click(); });
    DBEdit1->onExit = [this](QWidget&) { DBEdit1Exit(); };
    ui.on(b_pesquisa, [this] { b_pesquisaClick(); });
    DBEdit1->installEventFilter(this);
    resize(420, 170);
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::LimpaRotulos()
{
    for (QLabel* l : {Edit1, Edit2, Edit4}) l->clear();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::FormShow() { LimpaRotulos(); }

namespace {

// The note's values every order statement binds: the family's CNPJ, the company, the emission.
platform::Params ParametrosNota(const platform::Query& n)
{
    return {{u"cgc_familia"_s, ParametroFamilia(n.field(u"CGC_MATRIZ"_s).value(), n.field(u"CGC_FORNECEDOR"_s).value())},
            {u"codigo_empresa"_s, n.field(u"CODIGO_EMPRESA"_s).value()},
            {u"data_emissao"_s, n.field(u"DATA_EMISSAO"_s).value()}};
}

} // namespace

void TF_Nota_Entrada_Detalhe_Ordem_Novo::b_pesquisaClick()
{
    DBEdit1->setFocus();
    frame::TF_PesquisaGlobal pesquisa(this);
    pesquisa.setObjectName(u"F_PesquisaOrdemCompraNota"_s);
    pesquisa.Query->setSql(SqlPesquisaOrdensPendentes());
    const platform::Params valores = ParametrosNota(detalhe_.NotaOrdens());
    for (const platform::Param& v : valores.items()) pesquisa.Query->bind(v.name, v.value);
    // The values in the Brazilian form.
    pesquisa.Query->afterOpen = [](platform::Dataset& d) {
        for (const char* c : {"Valor", "Vr.Pendente", "Valor Índice"})
            if (platform::Field* f = d.findField(QString::fromUtf8(c))) f->displayFormat = kMascaraValor;
    };
    pesquisa.ResultField = 2;
    pesquisa.WordSearch = false;
    pesquisa.resize(750, pesquisa.height());
    QVariant escolhida;
    pesquisa.Open(escolhida);
    if (platform::isNull(escolhida)) return;
    platform::Query& q = detalhe_.OrdensEntregues();
    if (!EmEdicao(q)) q.edit();
    q.field(u"NUMERO_ORDEM"_s).setValue(escolhida.toString());
    DBEdit1->reload();
    DBEdit1Exit();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::DBEdit1Exit()
{
    platform::Query& q = detalhe_.OrdensEntregues();
    if (!EmEdicao(q)) return;
    if (!DBEdit1->text().isEmpty()) q.field(u"NUMERO_ORDEM"_s).setValue(DBEdit1->text());
    platform::Params p = ParametrosNota(detalhe_.NotaOrdens());
    p.bind(u"numero_ordem"_s, q.field(u"NUMERO_ORDEM"_s).isNull() ? QString() : q.field(u"NUMERO_ORDEM"_s).asString());
    const platform::Result r = q.database()->connection().exec(SqlOrdemDigitada(), p);
    if (r.rowCount() == 0) {
        platform::Messages::advertencia(kMsgOrdemNaoCadastrada);
        q.field(u"NUMERO_ORDEM"_s).setValue(QVariant());
        DBEdit1->reload();
        return;
    }
    Edit1->setText(platform::textOf(r.value(0, u"Data"_s)));
    Edit2->setText(r.value(0, u"Processo Compra"_s).toString());
    Edit4->setText(platform::formatNumber(kMascaraValor, r.value(0, u"Valor"_s).toDouble()));
    q.field(u"ANO_ORDEM_COMPRA"_s).setValue(r.value(0, u"ano_ordem_compra"_s));
    q.field(u"NUMERO_ORDEM_COMPRA"_s).setValue(r.value(0, u"numero_ordem_compra"_s));
}

bool TF_Nota_Entrada_Detalhe_Ordem_Novo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBEdit1 && event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_F3 && tecla->modifiers() == Qt::NoModifier) {
            b_pesquisaClick();
            return true;
        }
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::B_GravaClick()
{
    ExecutaOnExit();
    LimpaRotulos();
    platform::Query& q = detalhe_.OrdensEntregues();
    if (q.field(u"NUMERO_ORDEM"_s).isNull()) {
        platform::Messages::informacao(kMsgOrdemInvalida);
        return;
    }
    GeraItemEntrada();
    close();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::GeraItensDaOrdem(const QVariant& nota, const QVariant& ano, const QVariant& numero)
{
    detalhe_.OrdensEntregues().database()->connection().execute(
        u"CALL tulva_mat_pkg_item_entrada.gera_item_entrada(CAST(:sequencial_nota AS numeric), CAST(:ano AS numeric), "
        u"CAST(:ordem AS numeric))"_s,
        {{u"sequencial_nota"_s, nota}, {u"ano"_s, ano}, {u"ordem"_s, numero}});
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::GeraItemEntrada()
{
    if (!detalhe_.GeraItensDasOrdens()) return;
    platform::Query& q = detalhe_.OrdensEntregues();
    const QVariant nota = q.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).value();
    const QVariant numeroOrdem = q.field(u"NUMERO_ORDEM"_s).value();
    const QVariant ano = q.field(u"ANO_ORDEM_COMPRA"_s).value();
    const QVariant numero = q.field(u"NUMERO_ORDEM_COMPRA"_s).value();
    const bool inserida = q.state() == platform::DatasetState::Insert || q.updatesPending();
    // The link and the order's items in one unit: a failed save or generation leaves neither.
    platform::Transaction unidade(q.database()->connection());
    try {
        if (EmEdicao(q)) q.post();
        q.applyUpdates();
        GeraItensDaOrdem(nota, ano, numero);
        unidade.commit();
    } catch (...) {
        try { unidade.rollback(); } catch (...) {}
        // The row goes back to the user as typed, not stored: closing the window drops it.
        if (inserida && q.updatesPending()) {
            q.revertRecord();
            q.insert();
            q.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).setValue(nota);
            q.field(u"NUMERO_ORDEM"_s).setValue(numeroOrdem);
            q.field(u"ANO_ORDEM_COMPRA"_s).setValue(ano);
            q.field(u"NUMERO_ORDEM_COMPRA"_s).setValue(numero);
        } else if (!EmEdicao(q)) {
            q.edit();
        }
        throw;
    }
    q.commitUpdates();
    q.edit();
    detalhe_.ReabreItensNota();
    atualizaDados();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::B_NovoClick()
{
    LimpaRotulos();
    platform::Query& q = detalhe_.OrdensEntregues();
    const QVariant nota = q.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).value();
    const QVariant ano = q.field(u"ANO_ORDEM_COMPRA"_s).value();
    const QVariant numero = q.field(u"NUMERO_ORDEM_COMPRA"_s).value();
    TF_DetailGrid2::B_NovoClick();
    if (EmEdicao(q) && q.field(u"NUMERO_ORDEM"_s).isNull() && !platform::isNull(numero)) {
        // The order just saved gets its items whatever the setting; a failure is rolled back.
        platform::Transaction unidade(q.database()->connection());
        GeraItensDaOrdem(nota, ano, numero);
        unidade.commit();
    }
    q.close();
    q.open();
    atualizaDados();
    q.insert();
}

void TF_Nota_Entrada_Detalhe_Ordem_Novo::atualizaDados()
{
    platform::Query& n = detalhe_.NotaOrdens();
    const platform::Result r = n.database()->connection().exec(
        SqlTotaisOrdensNota(), {{u"sequencial_nota_entrada"_s, n.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).value()}});
    SomasOrdensNota s;
    if (r.rowCount() > 0) {
        s.desconto = r.value(0, u"desconto"_s).toDouble();
        s.ipi = r.value(0, u"valor_ipi"_s).toDouble();
        s.acrescimo = r.value(0, u"acrescimo"_s).toDouble();
        s.produtos = r.value(0, u"valor_total"_s).toDouble();
        s.servico = r.value(0, u"valor_servico"_s).toDouble();
    }
    const TotaisOrdensNota t = DecideTotaisOrdens(s);
    if (!EmEdicao(n)) n.edit();
    n.field(u"TOTAL_PRODUTOS"_s).setValue(t.totalProdutos);
    n.field(u"VALOR_SERVICO"_s).setValue(t.valorServico);
    n.field(u"VALOR_IPI"_s).setValue(t.valorIpi);
    if (t.descontos) {
        n.field(u"DESCONTOS"_s).setValue(*t.descontos);
        detalhe_.SaiDescontos();
    }
    if (t.despesasAcessorias) {
        n.field(u"DESPESAS_ACESSORIAS"_s).setValue(*t.despesasAcessorias);
        detalhe_.SaiDespesasAcessorias();
    }
}

} // namespace tulva::entry_notes::subforms
