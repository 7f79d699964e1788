// "Detalhes Imposto": an other tax of the entry note.
#include "entry_notes/subforms/TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"

#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/subforms/RegrasOutraTributacao.h"

#include "frame/Controles.h"
#include "frame/TF_PesquisaGlobal.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::subforms {

namespace {

// The types an entry note's other tax may not take: the summary's own (1 and 2 on a freight
// note; 1 to 4, 8 and 11 otherwise).
const char* const kTiposExcluidos = R"(
       AND ((CAST(:frete AS numeric) <> 0 AND ti.codigo_tipo_imposto NOT IN (1, 2))
            OR (CAST(:frete AS numeric) = 0 AND ti.codigo_tipo_imposto NOT IN (1, 2, 3, 4, 8, 11))))";

const char* const kSqlTiposImposto = R"(
    SELECT /*PRG #1754*/ ti.codigo_tipo_imposto AS "Código", ti.descricao AS "Nome"
      FROM tulva_fis.pais pa
      JOIN tulva_fis.pais_tipo_imposto pt ON pt.id_pais = pa.id_pais
      JOIN tulva_fis.tipo_imposto ti ON ti.codigo_tipo_imposto = pt.codigo_tipo_imposto
     WHERE ti.entrada = 1
       AND (COALESCE(ti.permitir_todas_categorias, 1) = 1
            OR (ti.permitir_todas_categorias = 0
                AND EXISTS (SELECT 1 FROM tulva_fis.tipo_imposto_categoria_entrada c
                             WHERE c.codigo_tipo_imposto = ti.codigo_tipo_imposto
                               AND c.sequencial_categoria_entrada = :categoria)))
       AND pa.codigo_pais = :codigo_pais)";

const char* const kSqlTipoImposto = R"(
    SELECT /*PRG #1754*/ ti.descricao, ti.retencao_fonte, ti.incluir_dirf, ti.tipo_aliquota_imp_retencao,
           ti.aliquota_fixa_imp_retencao, COALESCE(ti.permitir_todas_categorias, 1),
           CASE WHEN EXISTS (SELECT 1 FROM tulva_fis.tipo_imposto_categoria_entrada c
                              WHERE c.codigo_tipo_imposto = ti.codigo_tipo_imposto
                                AND c.sequencial_categoria_entrada = :categoria) THEN 1 ELSE 0 END
      FROM tulva_fis.tipo_imposto ti
     WHERE ti.codigo_tipo_imposto = :tipo)";

const char* const kSqlRetencoes = R"(
    SELECT /*PRG #1754*/ r.codigo_retencao AS "Código Retenção", r.descricao AS "Descrição"
      FROM tulva_fis.tipo_retencao_irrf r
      JOIN tulva_fis.tipo_imposto_ret_permitido p ON p.id_tipo_retencao_irrf = r.id_tipo_retencao_irrf
     WHERE p.codigo_tipo_imposto = :tipo
     ORDER BY r.codigo_retencao)";

const char* const kSqlRetencao = R"(
    SELECT /*PRG #1754*/ r.descricao
      FROM tulva_fis.tipo_retencao_irrf r
      JOIN tulva_fis.tipo_imposto_ret_permitido p ON p.id_tipo_retencao_irrf = r.id_tipo_retencao_irrf
     WHERE p.codigo_tipo_imposto = :tipo AND r.codigo_retencao = :codigo)";

// A box the line cannot change: disabled in the grey of menus; one it can: enabled and white.
void Habilita(QWidget* w, bool habilita)
{
    frame::HabilitaCampo(w, habilita);
    w->setEnabled(habilita);
}

bool Focavel(const QWidget* w) { return w && w->isEnabled() && w->isVisible() && w->focusPolicy() != Qt::NoFocus; }

double Numero(const platform::Field& f) { return f.isNull() ? 0 : f.asFloat(); }

} // namespace

TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo(TributacaoNotaEntrada& detalhe)
    : TF_DetailGrid2(detalhe.janelaDetalhe()), detalhe_(detalhe)
{
    using platform::Arrange, platform::at;
    setObjectName(u"F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo"_s);
    setWindowTitle(u"Detalhes Imposto"_s);
    platform::FormBuilder ui(this, detalhe.OutraTributacao().database());
    platform::DataSource* fonte = &detalhe.FonteOutraTributacao();
    const auto campo = [fonte](const char* c) { return platform::Bound{fonte, QString::fromLatin1(c)}; };
    const auto botao = [](platform::Area& a, const char* nome, platform::Place lugar) {
        return a.lookupButton(QString::fromLatin1(nome), lugar);
    };
    const auto texto = [fonte](platform::Area& a, const char* nome, const char* coluna, platform::Place lugar) {
        auto* t = a.make<platform::DBText>(QString::fromLatin1(nome), {}, lugar);
        t->setDataSource(fonte);
        t->setDataField(QString::fromLatin1(coluna));
        return t;
    };
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area imposto = corpo.panel(u"Panel1"_s, Arrange::GridCaptionsAbove);
    Panel1 = imposto.widget();
    DBEdit4 = imposto.edit(u"DBEdit4"_s, campo("CODIGO_TIPO_IMPOSTO"), u"Imposto"_s, at(1, 0));
    DBEdit4->setFixedWidth(80);
    b_imposto = botao(imposto, "b_imposto", at(1, 1));
    DBText3 = texto(imposto, "DBText3", "NOME_IMPOSTO", at(1, 2));
    DBText3->setStyleSheet(u"font-weight: bold; color: navy;"_s);
    imposto.stretchColumn(2);
    platform::Area retencao = corpo.panel(u"PanelCodigoRetencao"_s, Arrange::GridCaptionsAbove);
    PanelCodigoRetencao = retencao.widget();
    DBEdit5 = retencao.edit(u"DBEdit5"_s, campo("CODIGO_RETENCAO"), u"Código Retenção"_s, at(1, 0));
    DBEdit5->setFixedWidth(80);
    b_CodigoRetencao = botao(retencao, "b_CodigoRetencao", at(1, 1));
    DBText1 = texto(retencao, "DBText1", "DESCRICAO_CODIGO_RETENCAO", at(1, 2));
    retencao.stretchColumn(2);
    platform::Area valores = corpo.panel(u"Panel3"_s, Arrange::GridCaptionsAbove);
    Panel3 = valores.widget();
    DBEdit1 = valores.edit(u"DBEdit1"_s, campo("BASE_CALCULO"), u"Base Cálculo"_s, at(1, 0));
    DBEdit2 = valores.edit(u"DBEdit2"_s, campo("ALIQUOTA"), u"Alíquota %"_s, at(1, 1));
    DBEdit3 = valores.edit(u"DBEdit3"_s, campo("IMPOSTO_CREDITADO"), u"Valor"_s, at(1, 2));
    chkLiberadoImposto = valores.checkBox(u"chkLiberadoImposto"_s, campo("LIBERADO_IMPOSTO_CREDITADO"), {}, at(1, 3));
    chkLiberadoImposto->valueChecked = u"1"_s;
    chkLiberadoImposto->valueUnchecked = u"0"_s;
    chkLiberadoImposto->setToolTip(u"Alterar o valor do imposto"_s);
    chkLiberadoImposto->setFocusPolicy(Qt::ClickFocus);
    corpo.stretch();
    FirstTabField = DBEdit4;

    DBEdit4->onExit = [this](QWidget&) { DBEdit4Exit(); };
    DBEdit5->onExit = [this](QWidget&) { DBEdit5Exit(); };
    DBEdit1->onExit = [this](QWidget&) { DBEdit1Exit(); };
    DBEdit2->onExit = [this](QWidget&) { DBEdit2Exit(); };
    ui.on(b_imposto, [this] { b_impostoClick(); });
    ui.on(b_CodigoRetencao, [this] { b_CodigoRetencaoClick(); });
    ui.on(chkLiberadoImposto, [this] { chkLiberadoImpostoClick(); });
    DBEdit4->installEventFilter(this);
    DBEdit5->installEventFilter(this);
    resize(480, 250);
}

platform::Query& TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::linha() const { return detalhe_.OutraTributacao(); }

bool TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::editando() const
{
    const platform::Query& q = linha();
    return q.editing();
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::FormShow()
{
    platform::Query& q = linha();
    const platform::Query& n = detalhe_.NotaTributacao();
    if (!q.field(u"CODIGO_TIPO_IMPOSTO"_s).isNull() && q.field(u"CODIGO_TIPO_IMPOSTO"_s).asFloat() > 0) {
        // A stored type the category no longer takes is told; the window still opens on the line.
        try {
            DBEdit4Exit();
        } catch (const platform::Abort&) {
        }
    }
    const platform::Field* tipoAliquota = q.findField(u"TIPO_ALIQUOTA_IMP_RETENCAO"_s);
    const HabilitacaoOutraTributacao h =
        HabilitaOutraTributacao(n.field(u"SITUACAO"_s).asString(), q.state() == platform::DatasetState::Insert,
                                tipoAliquota && q.valueOf(*tipoAliquota).toString() == u"F"_s);
    for (QAction* a : {Adiciona1, Novo1, Grava1, Modifica1}) a->setEnabled(h.gravar);
    B_Novo->setEnabled(h.gravar);
    B_Grava->setEnabled(h.gravar);
    for (QWidget* w : {static_cast<QWidget*>(DBEdit4), static_cast<QWidget*>(DBEdit5)}) Habilita(w, h.tipoEretencao);
    b_imposto->setEnabled(h.tipoEretencao);
    b_CodigoRetencao->setEnabled(h.tipoEretencao);
    Habilita(DBEdit1, h.base);
    Habilita(DBEdit2, h.aliquota);
    Habilita(DBEdit3, h.valor);
    chkLiberadoImposto->setEnabled(h.liberado);
    if (Focavel(DBEdit4)) DBEdit4->setFocus();
    else if (Focavel(DBEdit1)) DBEdit1->setFocus();
    baseCalculo_Old = Numero(q.field(u"BASE_CALCULO"_s));
    aliquota_Old = Numero(q.field(u"ALIQUOTA"_s));
    baseCalculo_New = aliquota_New = 0;
    chkLiberadoImpostoClick();
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::b_impostoClick()
{
    if (Focavel(DBEdit4)) DBEdit4->setFocus();
    const platform::Query& n = detalhe_.NotaTributacao();
    QVariant resultado;
    frame::TF_PesquisaGlobal dialogo(this);
    dialogo.Query->setSql(QString::fromUtf8(kSqlTiposImposto) + QString::fromUtf8(kTiposExcluidos)
                          + u" ORDER BY ti.codigo_tipo_imposto"_s);
    dialogo.Query->bind(u"categoria"_s, n.field(u"SEQUENCIAL_CATEGORIA_ENTRADA"_s).value())
        .bind(u"codigo_pais"_s, n.field(u"CODIGO_PAIS"_s).value())
        .bind(u"frete"_s, n.field(u"EH_FRETE"_s).isNull() ? 0 : n.field(u"EH_FRETE"_s).asInteger());
    dialogo.ResultField = 1;
    dialogo.Open(resultado);
    if (resultado.isNull() || !resultado.isValid() || !editando()) return;
    linha().field(u"CODIGO_TIPO_IMPOSTO"_s).setValue(resultado);
    DBEdit4Exit();
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit4Exit()
{
    platform::Query& q = linha();
    const platform::Query& n = detalhe_.NotaTributacao();
    const int frete = n.field(u"EH_FRETE"_s).isNull() ? 0 : n.field(u"EH_FRETE"_s).asInteger();
    const platform::Result t = q.database()->connection().exec(
        QString::fromUtf8(kSqlTipoImposto) + QString::fromUtf8(kTiposExcluidos),
        {{u"tipo"_s, q.field(u"CODIGO_TIPO_IMPOSTO"_s).value()},
         {u"categoria"_s, n.field(u"SEQUENCIAL_CATEGORIA_ENTRADA"_s).value()},
         {u"frete"_s, frete}});
    const bool achou = t.rowCount() > 0;
    if (achou) {
        if (editando()) q.field(u"NOME_IMPOSTO"_s).setValue(t.value(0, 0));
        if (t.value(0, 5).toInt() == 0 && t.value(0, 6).toInt() <= 0) {
            platform::Messages::advertencia(u"Atenção! Este tipo de imposto não é permitido para esta operação de entrada! "
                                            u"Verifique o cadastro de Tipo Imposto!"_s);
            platform::abortSilently();
        }
        const QString situacao = n.field(u"SITUACAO"_s).asString();
        if (t.value(0, 3).toString() == u"F"_s) {
            Habilita(DBEdit2, false);
            if (editando()) q.field(u"ALIQUOTA"_s).setValue(t.value(0, 4));
        } else if (situacao != u"F"_s && situacao != u"C"_s) {
            Habilita(DBEdit2, true);
        }
    }
    const bool dirf = achou && t.value(0, 2).toInt() == 1;
    const QWidget* ativo = QApplication::focusWidget();
    const bool naCaixa = ativo && ativo == chkLiberadoImposto;
    PanelCodigoRetencao->setVisible(dirf);
    if (!dirf) {
        if (editando()) q.field(u"CODIGO_RETENCAO"_s).setValue(QVariant());
        if (!naCaixa && Focavel(DBEdit1)) DBEdit1->setFocus();
    } else if (!naCaixa && Focavel(DBEdit5)) {
        DBEdit5->setFocus();
    }
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::b_CodigoRetencaoClick()
{
    if (Focavel(DBEdit5)) DBEdit5->setFocus();
    QVariant resultado;
    frame::TF_PesquisaGlobal dialogo(this);
    dialogo.Query->setSql(QString::fromUtf8(kSqlRetencoes));
    dialogo.Query->bind(u"tipo"_s, linha().field(u"CODIGO_TIPO_IMPOSTO"_s).value());
    dialogo.ResultField = 1;
    dialogo.Open(resultado);
    if (resultado.isNull() || !resultado.isValid() || !editando()) return;
    linha().field(u"CODIGO_RETENCAO"_s).setValue(resultado);
    DBEdit5Exit();
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit5Exit()
{
    platform::Query& q = linha();
    const QString codigo = q.field(u"CODIGO_RETENCAO"_s).asString().trimmed();
    bool numero = false;
    const long long valor = codigo.toLongLong(&numero);
    if (!numero || valor <= 0) {
        platform::Messages::advertencia(u"Atenção! Código Retenção não localizado. Por favor verifique."_s);
        platform::abortSilently();
    }
    const platform::Result r = q.database()->connection().exec(
        QString::fromUtf8(kSqlRetencao), {{u"tipo"_s, q.field(u"CODIGO_TIPO_IMPOSTO"_s).value()}, {u"codigo"_s, codigo}});
    if (r.rowCount() == 0) {
        platform::Messages::advertencia(u"Atenção! Este tipo de retenção não é permitido para este imposto! "
                                        u"Verifique o cadastro de Tipo Imposto!"_s);
        platform::abortSilently();
    }
    if (editando()) q.field(u"DESCRICAO_CODIGO_RETENCAO"_s).setValue(r.value(0, 0));
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::SaiValor(double& antigo, double& novo, const char* coluna)
{
    platform::Query& q = linha();
    novo = Numero(q.field(QString::fromLatin1(coluna)));
    if (novo != antigo && chkLiberadoImposto->isChecked()) {
        chkLiberadoImposto->setChecked(false);
        chkLiberadoImpostoClick();
    }
    if (editando()) {
        const std::optional<double> valor = ValorOutraTributacao(Numero(q.field(u"ALIQUOTA"_s)), Numero(q.field(u"BASE_CALCULO"_s)),
                                                                 chkLiberadoImposto->isChecked());
        if (valor) q.field(u"IMPOSTO_CREDITADO"_s).setValue(*valor);
    }
    antigo = novo;
}

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit1Exit() { SaiValor(baseCalculo_Old, baseCalculo_New, "BASE_CALCULO"); }

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::DBEdit2Exit() { SaiValor(aliquota_Old, aliquota_New, "ALIQUOTA"); }

void TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::chkLiberadoImpostoClick()
{
    if (!editando()) return;
    const bool liberado = chkLiberadoImposto->isChecked();
    linha().field(u"LIBERADO_IMPOSTO_CREDITADO"_s).setValue(liberado ? 1 : 0);
    DBEdit3->setReadOnly(!liberado);
    QPalette p = DBEdit3->palette();
    p.setColor(QPalette::Base, liberado ? QColor(255, 255, 128) : DBEdit3->palette().color(QPalette::Button));
    DBEdit3->setPalette(p);
    if (liberado) {
        if (Focavel(DBEdit3)) DBEdit3->setFocus();
    } else {
        DBEdit2Exit();
    }
}

bool TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_F3 && tecla->modifiers() == Qt::NoModifier) {
            if (watched == DBEdit4 && b_imposto->isEnabled()) {
                b_imposto->click();
                return true;
            }
            if (watched == DBEdit5) {
                b_CodigoRetencao->click();
                return true;
            }
        }
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

} // namespace tulva::entry_notes::subforms
