// The item window's CIAP instalments: the "Gerar CIAP" panel (credit, count, instalment value and
// original value), the instalments' generation by the database, their check before the item is
// stored and on closing, and their deletion in the caller's unit.
#include "entry_notes/items/ParcelasCiap.h"
#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Novo.h"

#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QCheckBox>
#include <QComboBox>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::items {

using platform::Currency;

namespace {

bool EmEdicaoCiap(const platform::Dataset* q)
{
    // A null dataset counts as not being edited, so the callers below can test MainTable without a
    // null check of their own.
    return q && q->editing();
}

QString Numero(double v, int casas)
{
    // Writes Brazilian separators: 1234.5 with 2 places becomes "1.234,50". Code that reads such a
    // text back has to drop the grouping dots first, as bGerarParcelasClick does.
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', casas);
}

} // namespace

// Builds the panel and the grid and wires their events. cbGerarCIAP, pcPatrimonio, tsCiap and
// Q_CiapBem are used here but not created, so they must exist before this runs.
void TF_Nota_Entrada_Detalhe_Item_Novo::MontaCiap(platform::Area& painel, platform::Area& pagina)
{
    platform::DataSource* fonte = &detalhe_.FonteItemEntrada();
    const auto campo = [fonte](const char* c) { return platform::Bound{fonte, QString::fromLatin1(c)}; };
    // Each edit's caption is a label of its own, hidden and shown with it.
    painel.label(u"lbValorCredito"_s, u"Valor ICMS Unitário"_s);
    DBValorCredito = painel.edit(u"DBValorCredito"_s, campo("VALOR_BASE_CIAP_BEM"));
    painel.label(u"lbNumeroParcela"_s, u"Número Parcela(s)"_s);
    cbNumeroParcela = painel.combo(u"cbNumeroParcela"_s);
    // The blank first entry makes the list index equal to the instalment count: index 0 is no
    // count, index 12 is 12 instalments. The handlers below read currentIndex as the count, so an
    // extra entry before the numbers would shift them all.
    cbNumeroParcela->addItem(QString());
    for (int i = 1; i <= ParcelasCiapAtivo; ++i) cbNumeroParcela->addItem(QString::number(i));
    cbNumeroParcela->setMaxVisibleItems(13);
    painel.label(u"lbValorParcela"_s, u"Valor Parcela"_s);
    edtValorParcela = painel.lineEdit(u"edtValorParcela"_s);
    painel.label(u"lbValorOriginalCiap"_s, u"Valor Original CIAP"_s);
    dbeValorOriginalCiap = painel.edit(u"dbeValorOriginalCiap"_s, campo("VALOR_ORIGINAL_CIAP_BEM"));
    bGerarParcelas = painel.button(u"bGerarParcelas"_s, u"Gerar Parcelas"_s);
    painel.stretch();
    // Runs after the labels are created, because MostraCamposCiap finds them by the object names
    // given above.
    MostraCamposCiap(false, false);
    DS_CiapBem = new platform::DataSource(Q_CiapBem, this);
    cxgCiap = pagina.grid(u"cxgCiap"_s, DS_CiapBem,
                          {{u"NUMERO_PARCELA"_s, u"Parcela"_s, 60, {}, true},
                           {u"ANO"_s, u"Ano"_s, 60, {}, true},
                           {u"MES"_s, u"Mês"_s, 50, {}, true},
                           {u"VALOR"_s, u"Valor"_s, 110, {}, true}},
                          platform::grow(), platform::GridMode::Editable);
    cxgCiap->setEnabled(false);

    // clicked is not emitted by setChecked, so code that sets the box has to call cbGerarCIAPClick
    // itself to get its effects.
    connect(cbGerarCIAP, &QCheckBox::clicked, this, [this] { cbGerarCIAPClick(); });
    // Remembers the credit on entering the edit; DBValorCreditoExit compares it with the new one
    // to see whether anything changed.
    DBValorCredito->onEnter = [this](QWidget&) { estado_.valorBaseCiap.antigo = valorItem("VALOR_BASE_CIAP_BEM").toDouble(); };
    DBValorCredito->onExit = [this](QWidget&) { DBValorCreditoExit(); };
    connect(cbNumeroParcela, &QComboBox::activated, this, [this] {
        // The blank entry is stored as Null rather than 0. The field is written before the two
        // handlers run.
        if (EmEdicaoCiap(MainTable))
            colocaCampo("NUMERO_PARCELA_CIAP_BEM", cbNumeroParcela->currentIndex() > 0 ? QVariant(cbNumeroParcela->currentIndex()) : QVariant());
        cbNumeroParcelaChange();
        cbNumeroParcelaExit();
    });
    connect(bGerarParcelas, &QPushButton::clicked, this, [this] { bGerarParcelasClick(); });
    connect(pcPatrimonio, &QTabWidget::currentChanged, this, [this] {
        if (pcPatrimonio->currentWidget() != tsCiap) return;
        QList<platform::GridColumn> c = cxgCiap->columns();
        // Column 3 is VALOR in the grid's column list above, so the index depends on that order.
        // The value is editable only for operation "T" in a note whose SITUACAO is not "F", and
        // this is worked out again each time the tab is shown.
        c[3].readOnly = !(valorNota("SITUACAO").toString() != u"F" && OperacaoCiap() == u"T");
        cxgCiap->setColumns(c);
    });
    Q_CiapBem->afterOpen = [](platform::Dataset& d) {
        if (platform::Field* f = d.findField(u"VALOR"_s)) f->displayFormat = u",0.000"_s;
    };
    // A corrected instalment is written at once, in a unit of its own.
    Q_CiapBem->afterPost = [this](platform::Dataset&) {
        Q_CiapBem->applyUpdates();
        Q_CiapBem->commitUpdates();
    };
}

QString TF_Nota_Entrada_Detalhe_Item_Novo::OperacaoCiap() const
{
    // Null becomes an empty text that matches neither "T" nor "A", and a lower-case "t" counts as
    // "T".
    return estado_.operacaoControlePatrimonial.isNull() ? QString() : QString(estado_.operacaoControlePatrimonial.toUpper());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ReabreCiap()
{
    // Closed before binding, so the open fetches afresh with the current item key and the note's
    // entry date.
    Q_CiapBem->close();
    Q_CiapBem->bind(u"SEQUENCIAL_ITEM_ENTRADA"_s, valorItem("SEQUENCIAL_ITEM_ENTRADA"))
        .bind(u"DATA_AQUISICAO"_s, valorNota("DATA_ENTRADA"))
        .open();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::MostraCamposCiap(bool credito, bool contagem)
{
    const auto mostra = [this](QWidget* w, const char* legenda, bool v) {
        w->setVisible(v);
        // A caption that is not found is skipped, so a misspelt name leaves the label in its old
        // state without an error.
        if (QLabel* l = findChild<QLabel*>(QString::fromLatin1(legenda))) l->setVisible(v);
    };
    // Operation "T" types the count, the instalment value and the asset's value (VALOR_ORIGINAL_CIAP_BEM); "A" none of them.
    mostra(DBValorCredito, "lbValorCredito", credito);
    // These three need both arguments. (true, false), used for an operation other than "T", shows
    // the credit and the button alone.
    mostra(cbNumeroParcela, "lbNumeroParcela", credito && contagem);
    mostra(edtValorParcela, "lbValorParcela", credito && contagem);
    mostra(dbeValorOriginalCiap, "lbValorOriginalCiap", credito && contagem);
    bGerarParcelas->setVisible(credito);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cbGerarCIAPClick()
{
    const bool edicao = EmEdicaoCiap(MainTable);
    // Unchecking the box, and also checking it outside edit mode, take the else branch, which
    // hides the panel and closes the list.
    if (cbGerarCIAP->isChecked() && edicao) {
        const bool t = OperacaoCiap() == u"T";
        MostraCamposCiap(true, t);
        cxgCiap->setEnabled(true);
        QList<platform::GridColumn> c = cxgCiap->columns();
        c[3].readOnly = !t;
        cxgCiap->setColumns(c);
        if (t && cbGerarCIAP->property("Tag").toInt() == 0) {
            // The opening sets the panel up: a "T" item keeps its stored count, and the list shows it
            // (blank without one), as the instalment value and the closing's check read them.
            const QVariant n = valorItem("NUMERO_PARCELA_CIAP_BEM");
            const int parcelas = platform::isNull(n) ? 0 : n.toInt();
            // A stored 10 selects entry 10. Null, 0 or a count above ParcelasCiapAtivo selects the
            // blank entry, and the stored field is left as it is.
            cbNumeroParcela->setCurrentIndex(parcelas >= 1 && parcelas <= ParcelasCiapAtivo ? parcelas : 0);
        } else {
            // A "T" item checked by the user starts without a count. Any other operation gets the
            // full ParcelasCiapAtivo, in the field and in the list alike.
            colocaCampo("NUMERO_PARCELA_CIAP_BEM", t ? QVariant() : QVariant(ParcelasCiapAtivo));
            cbNumeroParcela->setCurrentIndex(t ? 0 : ParcelasCiapAtivo);
        }
        ReabreCiap();
    } else {
        MostraCamposCiap(false, false);
        edtValorParcela->setText(Numero(0, 3));
        // Tag 1 in edit mode marks a real removal, which clears the item's CIAP fields and saves.
        // In the other cases the panel is just hidden and the stored data stays.
        if (cbGerarCIAP->property("Tag").toInt() == 1 && edicao) {
            colocaCampo("GERAR_CIAP_BEM", 0);
            // Must be read before the field is set to 0 on the next line, or the old credit would
            // be lost.
            estado_.valorBaseCiap.antigo = valorItem("VALOR_BASE_CIAP_BEM").toDouble();
            colocaCampo("VALOR_BASE_CIAP_BEM", 0);
            estado_.valorBaseCiap.novo = 0;
            colocaCampo("VALOR_ORIGINAL_CIAP_BEM", 0);
            colocaCampo("NUMERO_PARCELA_CIAP_BEM", 0);
            // The instalments go with the item's normal save, in its unit.
            ciapApagar_ = valorItem("SEQUENCIAL_ITEM_ENTRADA");
            // Clears the pending key however the scope is left, so a later save does not delete
            // again. The credit is already 0 here, so the comparison in validaCiapEGravaItem lets
            // the save through.
            const auto desfaz = qScopeGuard([this] { ciapApagar_ = QVariant(); });
            validaCiapEGravaItem();
        }
        Q_CiapBem->close();
        cxgCiap->setEnabled(false);
    }
    // The depreciation base follows the credit just set or cleared.
    if (EmEdicaoCiap(MainTable)) Base_Depreciacao_Bem();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ApagaCiapPendente()
{
    // Without a pending key nothing happens, so a save can call this unconditionally. The key is
    // not reset here; the guard in cbGerarCIAPClick does that.
    if (platform::isNull(ciapApagar_)) return;
    excluirCiapItem(ciapApagar_.toDouble());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::excluirCiapItem(double sequencialItemEntrada)
{
    // In the caller's unit: nothing is committed here.
    MainTable->database()->connection().execute(
        u"DELETE /*PRG #1755*/ FROM tulva_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = CAST(:item AS numeric)"_s,
        {{u"item"_s, sequencialItemEntrada}});
}

void TF_Nota_Entrada_Detalhe_Item_Novo::validaCiapEGravaItem()
{
    const double credito = valorItem("VALOR_BASE_CIAP_BEM").toDouble();
    const double unitario = valorItem("VALOR_UNITARIO_ITEM").toDouble();
    // Equality is refused too: a credit of 100 on a unit price of 100 stops, 99.99 passes. A
    // credit of 0 passes even when the unit price is 0, which the first comparison alone would
    // refuse.
    if (credito >= unitario && credito != 0) {
        platform::Messages::erro(u"ATENÇÃO! O valor ICMS unitário do CIAP "_s + Numero(credito, 2)
                                 + u" (Aba Patrimônio) deve ser menor que o valor unitário do item "_s + Numero(unitario, 2));
        // The save below relies on this call not returning.
        platform::abortSilently();
    }
    // The normal save: the posting rules and the item's unit.
    GravaItemDistribuicao();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBValorCreditoExit()
{
    if (!EmEdicaoCiap(MainTable)) return;
    const Currency credito = Currency::fromVariant(valorItem("VALOR_BASE_CIAP_BEM"));
    const QVariant n = valorItem("NUMERO_PARCELA_CIAP_BEM");
    // ParcelasAposCredito settles the count from the new credit and the stored count. Null goes in
    // as an empty optional, and an empty result is stored as Null.
    const std::optional<int> parcelas =
        ParcelasAposCredito(credito, platform::isNull(n) ? std::nullopt : std::optional<int>(n.toInt()));
    colocaCampo("NUMERO_PARCELA_CIAP_BEM", parcelas ? QVariant(*parcelas) : QVariant());
    estado_.valorBaseCiap.novo = credito.toDouble();
    if (parcelas == ParcelasCiapAtivo) colocaCampo("VALOR_ORIGINAL_CIAP_BEM", valorItem("VALOR_BASE_CIAP_BEM"));
    // The count and the original value above are written on every exit in edit mode; the rest is
    // for a changed credit. Going from 500 to 600 resets the shown instalment to "0,000" and
    // renews the depreciation base, and operation "T" then computes the instalment again.
    if (estado_.valorBaseCiap.antigo == estado_.valorBaseCiap.novo) return;
    edtValorParcela->setText(Numero(0, 3));
    Base_Depreciacao_Bem();
    if (OperacaoCiap() == u"T") cbNumeroParcelaChange();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cbNumeroParcelaChange()
{
    // The index is the count, so the blank entry passes 0 to ValorParcelaCiap. The result is only
    // displayed: edtValorParcela is bound to no field.
    const int n = cbNumeroParcela->currentIndex();
    const Currency valor = ValorParcelaCiap(Currency::fromVariant(valorItem("VALOR_BASE_CIAP_BEM")), n);
    edtValorParcela->setText(Numero(valor.toDouble(), 3));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cbNumeroParcelaExit()
{
    if (!EmEdicaoCiap(MainTable)) return;
    // With the full count the asset's original value is the credit itself, so its edit is locked
    // and filled. With a lower count, an original value still equal to the credit is taken as left
    // over and zeroed: credit 480 and original 480 become 0, while an original of 5000 stays.
    const bool todas = cbNumeroParcela->currentIndex() == ParcelasCiapAtivo;
    dbeValorOriginalCiap->setEnabled(!todas);
    if (todas)
        colocaCampo("VALOR_ORIGINAL_CIAP_BEM", valorItem("VALOR_BASE_CIAP_BEM"));
    else if (Currency::fromVariant(valorItem("VALOR_BASE_CIAP_BEM")) == Currency::fromVariant(valorItem("VALOR_ORIGINAL_CIAP_BEM")))
        colocaCampo("VALOR_ORIGINAL_CIAP_BEM", 0); // the user types the asset's value
}

void TF_Nota_Entrada_Detalhe_Item_Novo::bGerarParcelasClick()
{
    if (!CiapConferivel(estado_.controlePatrimonial == 1, OperacaoCiap())) return;
    const QVariant n = valorItem("NUMERO_PARCELA_CIAP_BEM");
    // Either source is enough: the message appears only when the list is blank and the stored
    // count is Null or not positive.
    if (cbNumeroParcela->currentIndex() <= 0 && (platform::isNull(n) || n.toInt() <= 0)) {
        platform::Messages::erro(u"O número de parcelas do CIAP deve ser informado. Por favor verifique!"_s);
        platform::abortSilently();
    }
    const Currency credito = Currency::fromVariant(valorItem("VALOR_BASE_CIAP_BEM"));
    if (platform::isNull(valorItem("VALOR_BASE_CIAP_BEM")) || credito <= Currency()) {
        platform::Messages::erro(u"O Valor Crédito do CIAP deve ser maior que zero. Por favor verifique!"_s);
        platform::abortSilently();
    }
    {
        // The instalments are generated right after this save: it does not check them yet.
        const QScopedValueRollback semConferir(estado_.validaBaseCiap, false);
        validaCiapEGravaItem();
    }
    // Read after the save and from the field, so the procedure gets the stored count rather than
    // the list's index.
    const int parcelas = valorItem("NUMERO_PARCELA_CIAP_BEM").toInt();
    // isHidden reflects an explicit hide of the edit itself, not a hidden parent. The dots are
    // removed before parsing, so "1.234,500" is read from "1234,500".
    std::optional<Currency> digitado = !edtValorParcela->isHidden()
                                           ? Currency::parse(edtValorParcela->text().remove(u'.'))
                                           : std::nullopt;
    // A typed value other than zero wins. A hidden edit, an unreadable text or "0,000" falls back
    // to the instalment computed from the credit and the count.
    const Currency valorParcela = digitado && *digitado != Currency() ? *digitado : ValorParcelaCiap(credito, parcelas);
    edtValorParcela->setText(Numero(valorParcela.toDouble(), 3));
    platform::Connection& banco = MainTable->database()->connection();
    {
        // Generation is a unit of its own between two saves: the first stores the item whose key
        // the procedure receives, the second runs once the instalments exist. The amounts travel
        // as decimal text cast to numeric, which avoids passing through a double.
        platform::Transaction unidade(banco);
        banco.execute(u"CALL /*PRG #1755*/ tulva_mat_pkg_item_entrada_bem_ciap.gerar_parcela_item_entrada("
                      "CAST(:item AS numeric), CAST(:parcelas AS numeric), CAST(:credito AS numeric), CAST(:parcela AS numeric))"_s,
                      {{u"item"_s, valorItem("SEQUENCIAL_ITEM_ENTRADA")},
                       {u"parcelas"_s, parcelas},
                       {u"credito"_s, credito.toString()},
                       {u"parcela"_s, valorParcela.toString()}});
        unidade.commit();
    }
    validaCiapEGravaItem();
    ReabreCiap();
    if (!Q_CiapBem->isEmpty()) Q_CiapBem->edit();
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::validaSomaParcelaCIAPBem()
{
    // Runs on every return, so switching the base check off lasts for one verification at most.
    const auto fim = qScopeGuard([this] { estado_.validaBaseCiap = true; });
    if (!CiapConferivel(estado_.controlePatrimonial == 1, OperacaoCiap())) return true;
    // Reopened before the count and totals are read, so they come from the database and include
    // the instalments just generated or corrected.
    ReabreCiap();
    ConferenciaCiap c;
    c.controlePatrimonial = true;
    c.operacao = OperacaoCiap();
    c.validaBase = estado_.validaBaseCiap;
    c.gerarCiap = valorItem("GERAR_CIAP_BEM").toInt() == 1;
    c.linhas = Q_CiapBem->recordCount();
    const QVariant n = valorItem("NUMERO_PARCELA_CIAP_BEM");
    if (!platform::isNull(n)) c.numeroParcelas = n.toInt();
    // The totals are columns repeated on the instalment rows, so they can be read only when a row
    // exists. Otherwise the sums keep their defaults.
    if (c.linhas > 0) {
        c.soma = Currency::fromVariant(Q_CiapBem->field(u"TOTAL_PARCELAS"_s).value());
        c.somaRedonda = Currency::fromVariant(Q_CiapBem->field(u"TOTAL_REDONDO"_s).value());
    }
    const QVariant credito = valorItem("VALOR_BASE_CIAP_BEM");
    c.credito = Currency::fromVariant(credito);
    // The credit rounded by the database's ROUND on numeric, as the sum is.
    c.creditoRedondo = Currency::fromVariant(MainTable->database()->connection().scalar(
        u"SELECT round(CAST(:c AS numeric), 4)"_s, {{u"c"_s, platform::isNull(credito) ? QVariant(0) : credito}}));
    // A returned message means the instalments do not match. The caller learns it from false, as
    // nothing is aborted here.
    if (const auto msg = ConfereParcelasCiap(c)) {
        platform::Messages::informacao(*msg);
        return false;
    }
    return true;
}

} // namespace tulva::entry_notes::items
