// "Detalhes do Banco": a bank's identification, payment settings, cheque layout, barcode types,
// statement histories and financial products.
#include "payables/banks/TF_Banco_Detalhe.h"

#include "frame/Biblioteca.h"
#include "frame/Controles.h"
#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "frame/UnidadeCache.h"
#include "payables/banks/RegrasBanco.h"
#include "payables/banks/TF_Banco.h"
#include "payables/banks/TF_Banco_Detalhe_Extrato_Bancario.h"
#include "payables/banks/RegrasTipoCodBar.h"
#include "payables/banks/TF_Copia_Config_Boleto.h"
#include "payables/banks/TF_Detalhe_Banco_Cheque.h"
#include "payables/banks/TF_TipoCodBar.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QMenu>
#include <QTabWidget>

#include <tuple>

using namespace Qt::StringLiterals;

namespace tulva::payables::banks {

// Edits one bank over the list window's own dataset, with the barcode types, statement histories
// and financial products in three child queries filtered by the bank's code. The constructor
// builds the controls, queries and update statements; showing the window then binds the current
// code and opens the children, so they hold no rows before that. Adding a child row, or opening
// one for change, first stores a bank that is still being inserted or edited, because child rows
// carry its code. Types and histories are edited in windows made once with this one, and products
// are written straight from their two buttons. The helper that opens the code forces typed text
// into one letter case.
void CaixaDoTexto(QLineEdit* edit, bool maiusculas)
{
    // textEdited fires for the user's changes and not for setText, so the correction below does
    // not call this handler again, and values loaded from the record keep the case they have.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, maiusculas](const QString& texto) {
        const QString novo = maiusculas ? texto.toUpper() : texto.toLower();
        if (novo == texto) return;
        // setText moves the cursor to the end, so the position is taken first and put back after;
        // otherwise a letter typed in the middle of "abcd" would throw the cursor behind the "d".
        const int cursor = edit->cursorPosition();
        edit->setText(novo);
        edit->setCursorPosition(cursor);
    });
}

TF_Banco_Detalhe::TF_Banco_Detalhe(TF_Banco* lista) : TF_DetailGrid2(lista), lista_(lista)
{
    using platform::Arrange, platform::at;
    setObjectName(u"F_Banco_Detalhe"_s);
    setWindowTitle(u"Detalhes do Banco"_s);
    // The child queries are made on the list's database, so the bank and its child rows are
    // written through one connection.
    platform::FormBuilder ui(this, lista->Q_Banco->database());
    platform::DataSource* fonte = lista->DS_Banco;
    auto campo = [fonte](const char* c) { return platform::Bound{fonte, QString::fromLatin1(c)}; };
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area cabecalho = corpo.panel(u"Panel1"_s, Arrange::Grid);
    edtCodigoBanco = cabecalho.edit(u"edtCodigoBanco"_s, campo("CODIGO_BANCO"), u"Banco"_s, at(0, 1));
    edtNome = cabecalho.edit(u"edtNome"_s, campo("NOME"), u"Nome"_s, at(0, 3));
    edtHomePage = cabecalho.edit(u"edtHomePage"_s, campo("HOME_PAGE"), u"Página Web"_s, at(1, 1, 1, 3));
    chkBancoCorrespondente = cabecalho.checkBox(u"chkBancoCorrespondente"_s, campo("BANCO_CORRESPONDENTE"),
                                                u"Banco Correspondente"_s, at(1, 4));
    // The column holds 1 or 0, so the box is told which number stands for each state.
    chkBancoCorrespondente->valueChecked = 1;
    chkBancoCorrespondente->valueUnchecked = 0;
    cabecalho.stretchColumn(3);
    // The stored name and web page of the typed code; empty for a code not registered.
    edtCodigoBanco->onExit = [this](QWidget&) {
        platform::Query& b = *MainTable;
        const QVariant codigo = b.field(u"CODIGO_BANCO"_s).value();
        // Both fields are overwritten whenever the code edit is left, so a name typed by hand has
        // to come after the code.
        b.field(u"NOME"_s).setValue(frame::BuscaValor(banco(), u"TULVA_FIN.BANCO"_s, u"NOME"_s, u"CODIGO_BANCO"_s, codigo));
        b.field(u"HOME_PAGE"_s)
            .setValue(frame::BuscaValor(banco(), u"TULVA_FIN.BANCO"_s, u"HOME_PAGE"_s, u"CODIGO_BANCO"_s, codigo));
    };

    PageControl1 = corpo.tabs(u"PageControl1"_s, platform::grow());

    // Supplier-payment files.
    platform::Area pagamento = corpo.page(PageControl1, u"tsPagamentoEletronico"_s, u"Pagamento Eletrônico"_s, Arrange::Grid);
    edtRemessa = pagamento.edit(u"edtRemessa"_s, campo("REMESSA_PAGAMENTO_ELETRONICO"), u"Gera Remessa"_s, at(0, 1));
    edtRetorno = pagamento.edit(u"edtRetorno"_s, campo("RETORNO_PAGAMENTO_ELETRONICO"), u"Processa Retorno"_s, at(1, 1));
    cbLeiaute = pagamento.comboBox(u"cbLeiaute"_s, campo("LEIAUTE_PAGFOR"), u"Leiaute"_s, at(2, 1));
    cbLeiaute->addItems(kLeiautesPagfor);
    edtIspb = pagamento.edit(u"edtIspb"_s, campo("CODIGO_ISPB"), u"Codigo ISPB"_s, at(3, 1));
    edtVersaoLeiaute = pagamento.edit(u"edtVersaoLeiaute"_s, campo("VERSAO_LEIAUTE_ARQUIVO_PAGFOR"),
                                      u"Versão Layout Arquivo"_s, at(4, 1));
    edtDensidade = pagamento.edit(u"edtDensidade"_s, campo("DENSIDADE_GRAVACAO_PAGFOR"), u"Densidade Gravação Remessa"_s,
                                  at(5, 1));
    edtNumeroInicial = pagamento.edit(u"edtNumeroInicial"_s, campo("NUMERO_INICIAL_REMESSA_PAGFOR"),
                                      u"Número Inícial Remessa"_s, at(6, 1));
    pagamento.stretchColumn(1);
    for (QLineEdit* e : {static_cast<QLineEdit*>(edtRemessa), static_cast<QLineEdit*>(edtRetorno),
                         static_cast<QLineEdit*>(edtVersaoLeiaute), static_cast<QLineEdit*>(edtDensidade)})
        CaixaDoTexto(e, false);
    // This number is handled as text: letters are accepted and put in upper case, and the list's
    // statements bind it as varchar.
    CaixaDoTexto(edtNumeroInicial, true);
    edtIspb->maxChars = 8;
    edtVersaoLeiaute->maxChars = 3;
    edtDensidade->maxChars = 5;
    edtNumeroInicial->maxChars = 5;
    // The ISPB code takes digits only: letters and signs typed or pasted are dropped.
    QObject::connect(edtIspb, &QLineEdit::textEdited, edtIspb, [this](const QString& texto) {
        const QString digitos = FiltraIspb(texto);
        if (digitos == texto) return;
        // The cursor moves back by the number of characters dropped. With "12a4" and the cursor at
        // 3, after the "a", one character goes, the text becomes "124" and the cursor lands at 2,
        // still before the "4". The qMax below keeps the result from going under 0 when more was
        // dropped than stood before the cursor.
        const int cursor = edtIspb->cursorPosition() - static_cast<int>(texto.size() - digitos.size());
        edtIspb->setText(digitos);
        edtIspb->setCursorPosition(qMax(0, cursor));
    });

    // The drawn cheque: a sheet with each part where a cheque carries it, each part a button that
    // opens the dialog placing it. The due date of a post-dated cheque at the top left, the value
    // at the top right, the amount in words on the line after "Pague por este cheque" and the
    // next, the payee after "Nominal a", city and date then the year on the right, the signature
    // under them.
    platform::Area cheque = corpo.page(PageControl1, u"tsCheque"_s, u"Cheque"_s, Arrange::Column);
    auto* papel = cheque.make<QFrame>(u"pnlCheque"_s);
    papel->setFrameShape(QFrame::Box);
    // Without this a child frame does not paint its palette's Window colour, and the sheet would
    // show the page's background.
    papel->setAutoFillBackground(true);
    QPalette cor = papel->palette();
    cor.setColor(QPalette::Window, QColor(250, 246, 226));
    papel->setPalette(cor);
    platform::Area folhaCheque(papel, Arrange::Grid);
    // Four columns, placed as row, column, row span and column span. The first line of words
    // starts at column 1, to the right of its caption, while the second takes the full width of
    // the sheet.
    const std::pair<const char*, platform::Place> lugares[] = {
        {"btVencimento", at(0, 0, 1, 2)}, {"b_valor", at(0, 3)},    {"b_extenso1", at(1, 1, 1, 3)},
        {"b_extenso2", at(2, 0, 1, 4)},   {"b_nominal", at(3, 1, 1, 3)}, {"b_cidade", at(4, 2)},
        {"b_ano", at(4, 3)}};
    folhaCheque.label(u"lblPague"_s, u"Pague por este cheque"_s, at(1, 0));
    folhaCheque.label(u"lblNominal"_s, u"Nominal a"_s, at(3, 0));
    for (const auto& [botao, lugar] : lugares) {
        // The name must be known to DialogoDoBotao, because the result is used at once; a button
        // added to the list above needs its entry there too.
        const DialogoCheque* d = DialogoDoBotao(QString::fromLatin1(botao));
        const QString nome = QString::fromLatin1(d->botao);
        QPushButton* b = folhaCheque.button(nome, QString::fromUtf8(d->textoBotao), lugar);
        // Written on the sheet: flat, from the left, the words' line cut at the sheet's edge.
        b->setFlat(true);
        b->setStyleSheet(u"text-align: left; padding: 4px; border-bottom: 1px dotted gray;"_s);
        // The horizontal size hint is ignored so that a long text cannot widen its column and pull
        // the other parts of the cheque out of place.
        b->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        BotoesCheque << b;
        // The click carries the name and not the entry: AbreDialogoCheque looks the dialog up
        // again.
        ui.on(b, [this, nome] { AbreDialogoCheque(nome); });
    }
    QLabel* assinatura = folhaCheque.label(u"lblAssinatura"_s, u"Assinatura"_s, at(6, 2, 1, 2));
    assinatura->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    assinatura->setStyleSheet(u"border-top: 1px solid black; padding-top: 2px;"_s);
    // Row 5 holds no control; its 28 pixels are the room for signing above the line drawn in row
    // 6. The cast relies on folhaCheque having been made with Arrange::Grid.
    qobject_cast<QGridLayout*>(folhaCheque.layout())->setRowMinimumHeight(5, 28);
    folhaCheque.stretchColumn(1);
    folhaCheque.stretchColumn(2, 2);
    folhaCheque.stretchColumn(3, 1);
    cheque.stretch();
    platform::Area folha = cheque.nested(Arrange::Row);
    edtQuantidadeCheques = folha.edit(u"edtQuantidadeCheques"_s, campo("QUANTIDADE_CHEQUES"), u"Quantidade Cheques"_s);
    edtQuantidadeLinhas = folha.edit(u"edtQuantidadeLinhas"_s, campo("QUANTIDADE_LINHAS"), u"Quantidade Linhas"_s);
    edtLargura = folha.edit(u"edtLargura"_s, campo("LARGURA"), u"Largura"_s);
    edtDigitoImpressora = folha.edit(u"edtDigitoImpressora"_s, campo("DIGITO_IMPRESSORA_CHEQUE"), u"Digito Impressora"_s);

    // The bank's barcode types; the default drawn in blue.
    platform::Area tipos = corpo.page(PageControl1, u"tsTipoCodBar"_s, u"Tipos de Códigos de Barra"_s, Arrange::Column);
    // The :CODIGO_BANCO parameter is filled by reabreFilhos, which is also what opens the query;
    // the same holds for the two other child queries below.
    Q_TipoCodBar = ui.query(u"Q_TipoCodBar"_s, uR"(
SELECT t.id_tipo_codbar, t.codigo_banco, t.descricao, t.codigo_barra_padrao
  FROM tulva_fin.tipo_codbar t
 WHERE t.codigo_banco = :CODIGO_BANCO
 ORDER BY t.id_tipo_codbar)"_s);
    Q_TipoCodBar->setCachedUpdates(true);
    DS_TipoCodBar = ui.source(u"DS_TipoCodBar"_s, Q_TipoCodBar);
    Upd_TipoCodBar = new platform::UpdateSql(this);
    Upd_TipoCodBar->setObjectName(u"Upd_TipoCodBar"_s);
    Upd_TipoCodBar->insertSql = uR"(
INSERT INTO tulva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao)
VALUES (:ID_TIPO_CODBAR, :CODIGO_BANCO, :DESCRICAO, :CODIGO_BARRA_PADRAO))"_s;
    // The bank and the key are left out of the SET list, so changing a type can neither move it to
    // another bank nor renumber it.
    Upd_TipoCodBar->modifySql = uR"(
UPDATE tulva_fin.tipo_codbar SET descricao = :DESCRICAO, codigo_barra_padrao = :CODIGO_BARRA_PADRAO
 WHERE id_tipo_codbar = :OLD_ID_TIPO_CODBAR)"_s;
    // The type goes with its field rows, in the one statement of the delete's unit (the user
    // agreed to both before it runs).
    Upd_TipoCodBar->deleteSql = uR"(
WITH campos AS (DELETE FROM tulva_fin.config_boleto WHERE id_tipo_codbar = :OLD_ID_TIPO_CODBAR)
DELETE FROM tulva_fin.tipo_codbar WHERE id_tipo_codbar = :OLD_ID_TIPO_CODBAR)"_s;
    Q_TipoCodBar->setUpdateObject(Upd_TipoCodBar);
    grdTipoCodBar = tipos.grid(u"grdTipoCodBar"_s, DS_TipoCodBar,
                               {{u"ID_TIPO_CODBAR"_s, u"Código"_s, 70}, {u"DESCRICAO"_s, u"Descrição"_s, 320}}, platform::grow());
    // The default in blue, the others in black, the selected row in white.
    grdTipoCodBar->setCellStyle([](const platform::GridRow& linha, const platform::GridColumn&, platform::CellStyle& estilo) {
        // The selected row is tested first, so a default type that is selected is drawn in white
        // and not in blue. A null default counts as 0 and gives black.
        if (linha.current()) estilo.foreground = Qt::white;
        else estilo.foreground = linha.value(u"CODIGO_BARRA_PADRAO"_s).toInt() == 1 ? QColor(Qt::blue) : QColor(Qt::black);
    });
    platform::Area legenda = tipos.nested(Arrange::Row);
    auto* quadrado = legenda.make<QFrame>(u"shpPadrao"_s);
    quadrado->setFixedSize(12, 12);
    quadrado->setStyleSheet(u"background-color: blue; border: 1px solid black;"_s);
    legenda.label(u"lblPadrao"_s, u"Código de Barra Padrão"_s);
    legenda.stretch();
    platform::Area botoesTipo = tipos.nested(Arrange::Row);
    B_AdicionaTipo = botoesTipo.button(u"B_AdicionaTipo"_s, u"Adiciona"_s);
    B_ModificaTipo = botoesTipo.button(u"B_ModificaTipo"_s, u"Modifica"_s);
    B_ExcluiTipo = botoesTipo.button(u"B_ExcluiTipo"_s, u"Exclui"_s);
    B_CopiaTipo = botoesTipo.button(u"B_CopiaTipo"_s, u"&Copia"_s);
    botoesTipo.stretch();
    QMenu* popupTipo = ui.menu(u"PopupTipoCodBar"_s);
    // Each entry ties a button to the text and shortcut of its menu item, so both lead to the same
    // handler. The item is named after the button with a 1 added, B_AdicionaTipo giving
    // B_AdicionaTipo1.
    const std::tuple<QPushButton*, QString, QKeySequence> itensTipo[] = {
        {B_AdicionaTipo, u"Adiciona"_s, QKeySequence(Qt::Key_Insert)},
        {B_ModificaTipo, u"Modifica"_s, QKeySequence(Qt::ALT | Qt::Key_Return)},
        {B_ExcluiTipo, u"Exclui"_s, QKeySequence(Qt::CTRL | Qt::Key_Delete)},
        {B_CopiaTipo, u"Cópia"_s, QKeySequence()}};
    for (const auto& [botao, texto, tecla] : itensTipo) {
        // The pointer is copied because the lambdas outlive this local array; they must capture it
        // by value.
        QPushButton* b = botao;
        ui.on(b, [this, b] { TipoCodBarClick(b); });
        // The item presses its button only when the button is enabled.
        ui.on(ui.item(popupTipo, b->objectName() + u"1"_s, texto, tecla), [b] {
            // click() already ignores a disabled button but would still act on a hidden one, so
            // the shortcut has to test for that itself.
            if (b->isEnabled() && !b->isHidden()) b->click();
        });
    }
    grdTipoCodBar->setContextMenuPolicy(Qt::CustomContextMenu);
    // The grid reports the point in its viewport's coordinates, while popup expects a screen
    // position.
    ui.on(grdTipoCodBar, &QWidget::customContextMenuRequested,
          [this, popupTipo](const QPoint& p) { popupTipo->popup(grdTipoCodBar->viewport()->mapToGlobal(p)); });
    // Passing the change button makes the double click obey that button's state: when it is
    // disabled or hidden, TipoCodBarClick returns at once.
    ui.on(grdTipoCodBar, &QAbstractItemView::doubleClicked, [this] { TipoCodBarClick(B_ModificaTipo); });

    // Statement histories.
    platform::Area extrato = corpo.page(PageControl1, u"tsExtratoBancario"_s, u"Extrato Bancário"_s, Arrange::Column);
    // Both joins are outer joins so that a history with just a credit code, or just a debit code,
    // still appears, with the other description null. The two descriptions are for display and are
    // not in the statements that write.
    Q_HistConcBanco = ui.query(u"Q_HistConcBanco"_s, uR"(
SELECT /* PRG# 3467 */ h.id_histor_conciliacao_extrato, h.codigo_banco, h.historico_correspondente,
       h.codigo_historico_bancario, c.descricao AS desc_hist_cre,
       h.codigo_historico_bancario_deb, d.descricao AS desc_hist_deb,
       h.atualiza_extrato, h.forma_busca_hist_bancario
  FROM tulva_fin.historico_conciliacao_extrato h
  LEFT JOIN tulva_fin.historico_bancario c ON c.codigo_historico = h.codigo_historico_bancario
  LEFT JOIN tulva_fin.historico_bancario d ON d.codigo_historico = h.codigo_historico_bancario_deb
 WHERE h.codigo_banco = :CODIGO_BANCO
 ORDER BY h.historico_correspondente)"_s);
    Q_HistConcBanco->setCachedUpdates(true);
    Upd_HistConcBanco = new platform::UpdateSql(this);
    Upd_HistConcBanco->setObjectName(u"Upd_HistConcBanco"_s);
    Upd_HistConcBanco->insertSql = uR"(
INSERT INTO tulva_fin.historico_conciliacao_extrato
       (id_histor_conciliacao_extrato, codigo_banco, historico_correspondente, codigo_historico_bancario,
        codigo_historico_bancario_deb, atualiza_extrato, forma_busca_hist_bancario)
VALUES (:ID_HISTOR_CONCILIACAO_EXTRATO, :CODIGO_BANCO, :HISTORICO_CORRESPONDENTE, :CODIGO_HISTORICO_BANCARIO,
        :CODIGO_HISTORICO_BANCARIO_DEB, :ATUALIZA_EXTRATO, :FORMA_BUSCA_HIST_BANCARIO))"_s;
    // As with the types, the bank and the key do not change: a history stays with the bank it was
    // created for.
    Upd_HistConcBanco->modifySql = uR"(
UPDATE tulva_fin.historico_conciliacao_extrato
   SET historico_correspondente = :HISTORICO_CORRESPONDENTE, codigo_historico_bancario = :CODIGO_HISTORICO_BANCARIO,
       codigo_historico_bancario_deb = :CODIGO_HISTORICO_BANCARIO_DEB, atualiza_extrato = :ATUALIZA_EXTRATO,
       forma_busca_hist_bancario = :FORMA_BUSCA_HIST_BANCARIO
 WHERE id_histor_conciliacao_extrato = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO)"_s;
    Upd_HistConcBanco->deleteSql = uR"(
DELETE FROM tulva_fin.historico_conciliacao_extrato WHERE id_histor_conciliacao_extrato = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO)"_s;
    Q_HistConcBanco->setUpdateObject(Upd_HistConcBanco);
    Q_HistConcBanco->afterInsert = [this](platform::Dataset& d) {
        // The key is taken from the sequence as soon as the row is inserted, so giving up on the
        // row leaves a gap in the numbers.
        d.field(u"ID_HISTOR_CONCILIACAO_EXTRATO"_s)
            .setValue(frame::ProximoSequencial(banco(), u"TULVA_FIN.SQ_HISTOR_CONCILIACAO_EXTRATO"_s));
        // The code comes from the list's current row through the global F_Banco. ExtratoClick
        // stores the bank before the insert starts, so this is the code of a stored bank.
        d.field(u"CODIGO_BANCO"_s).setValue(F_Banco->Q_Banco->field(u"CODIGO_BANCO"_s).value());
        d.field(u"ATUALIZA_EXTRATO"_s).setValue(1);
        d.field(u"FORMA_BUSCA_HIST_BANCARIO"_s).setValue(0);
    };
    Q_HistConcBanco->beforePost = [](platform::Dataset& d) {
        // Blanks do not count: "   " is trimmed to nothing and refused. The exception thrown after
        // the message is what stops the post, so the row is not accepted.
        if (d.field(u"HISTORICO_CORRESPONDENTE"_s).asString().trimmed().isEmpty()) {
            platform::Messages::padrao(u"Campo descrição precisa ser preenchido."_s, QMessageBox::Information);
            throw platform::Abort();
        }
    };
    DS_HistConcBanco = ui.source(u"DS_HistConcBanco"_s, Q_HistConcBanco);
    grdExtrato = extrato.grid(u"grdExtrato"_s, DS_HistConcBanco,
                              {{u"HISTORICO_CORRESPONDENTE"_s, u"Descrição Extrato"_s, 220},
                               {u"CODIGO_HISTORICO_BANCARIO"_s, u"Histórico Crédito"_s, 90},
                               {u"DESC_HIST_CRE"_s, u"Descrição"_s, 160},
                               {u"CODIGO_HISTORICO_BANCARIO_DEB"_s, u"Histórico Débito"_s, 90},
                               {u"DESC_HIST_DEB"_s, u"Descrição"_s, 160}},
                              platform::grow());
    // A title click orders the histories by that column.
    grdExtrato->onTitleClick = [](platform::DBGrid& g, int coluna) { frame::OrdenaPorColuna(g, coluna); };
    platform::Area botoesExtrato = extrato.nested(Arrange::Row);
    B_AdicionaExtrato = botoesExtrato.button(u"B_AdicionaExtrato"_s, u"&Adiciona"_s);
    B_ModificaExtrato = botoesExtrato.button(u"B_ModificaExtrato"_s, u"&Modifica"_s);
    B_ExcluiExtrato = botoesExtrato.button(u"B_ExcluiExtrato"_s, u"&Exclui"_s);
    botoesExtrato.stretch();
    QMenu* popupExtrato = ui.menu(u"PopupExtrato"_s);
    const std::pair<QPushButton*, QKeySequence> itens[] = {{B_AdicionaExtrato, QKeySequence(Qt::Key_Insert)},
                                                           {B_ModificaExtrato, QKeySequence(Qt::ALT | Qt::Key_Return)},
                                                           {B_ExcluiExtrato, QKeySequence(Qt::CTRL | Qt::Key_Delete)}};
    for (const auto& [botao, tecla] : itens) {
        // Copied for the lambdas, which live longer than the local array they are built from.
        QPushButton* b = botao;
        ui.on(b, [this, b] { ExtratoClick(b); });
        // The item takes the button's own text, so the two cannot drift apart. A disabled button
        // ignores click(), so its item then does nothing.
        ui.on(ui.item(popupExtrato, b->objectName() + u"1"_s, b->text(), tecla), [b] { b->click(); });
    }
    grdExtrato->setContextMenuPolicy(Qt::CustomContextMenu);
    ui.on(grdExtrato, &QWidget::customContextMenuRequested,
          [this, popupExtrato](const QPoint& p) { popupExtrato->popup(grdExtrato->viewport()->mapToGlobal(p)); });
    // The handler returns quietly when the list has no rows, so a double click on an empty grid
    // opens nothing.
    ui.on(grdExtrato, &QAbstractItemView::doubleClicked, [this] { ExtratoClick(B_ModificaExtrato); });

    // Financial products, each written as it is added or removed.
    platform::Area produtos = corpo.page(PageControl1, u"tsProdutosFinanceiros"_s, u"Produtos Financeiros"_s, Arrange::Column);
    // The description belongs to the product, not to the link row. The statements below therefore
    // leave it out, and AdicionaProdutoClick has to fill it by hand in a new row.
    Q_ProdutoFinanceiro = ui.query(u"Q_ProdutoFinanceiro"_s, uR"(
SELECT b.id_banco_produto_financeiro, b.id_produto_financeiro, b.codigo_banco, p.descricao
  FROM tulva_fin.banco_produto_financeiro b
  JOIN tulva_fin.produto_financeiro p ON p.id_produto_financeiro = b.id_produto_financeiro
 WHERE b.codigo_banco = :CODIGO_BANCO
 ORDER BY b.id_produto_financeiro)"_s);
    Q_ProdutoFinanceiro->setCachedUpdates(true);
    Upd_BancoProdutoFinanceiro = new platform::UpdateSql(this);
    Upd_BancoProdutoFinanceiro->setObjectName(u"Upd_BancoProdutoFinanceiro"_s);
    Upd_BancoProdutoFinanceiro->insertSql = uR"(
INSERT INTO tulva_fin.banco_produto_financeiro (id_banco_produto_financeiro, id_produto_financeiro, codigo_banco)
VALUES (:ID_BANCO_PRODUTO_FINANCEIRO, :ID_PRODUTO_FINANCEIRO, :CODIGO_BANCO))"_s;
    Upd_BancoProdutoFinanceiro->modifySql = uR"(
UPDATE tulva_fin.banco_produto_financeiro SET id_produto_financeiro = :ID_PRODUTO_FINANCEIRO
 WHERE id_banco_produto_financeiro = :OLD_ID_BANCO_PRODUTO_FINANCEIRO)"_s;
    // Removes the link between bank and product by its own key; the product itself remains
    // registered.
    Upd_BancoProdutoFinanceiro->deleteSql = uR"(
DELETE FROM tulva_fin.banco_produto_financeiro WHERE id_banco_produto_financeiro = :OLD_ID_BANCO_PRODUTO_FINANCEIRO)"_s;
    Q_ProdutoFinanceiro->setUpdateObject(Upd_BancoProdutoFinanceiro);
    DS_ProdutoFinanceiro = ui.source(u"DS_ProdutoFinanceiro"_s, Q_ProdutoFinanceiro);
    grdProdutos = produtos.grid(u"grdProdutos"_s, DS_ProdutoFinanceiro,
                                {{u"ID_PRODUTO_FINANCEIRO"_s, u"Código"_s, 70, {}, true}, {u"DESCRICAO"_s, u"Descrição"_s, 320}},
                                platform::grow());
    platform::Area botoesProdutos = produtos.nested(Arrange::Row);
    B_AdicionaProduto = botoesProdutos.button(u"B_AdicionaProduto"_s, u"Adiciona"_s);
    B_ExcluiProduto = botoesProdutos.button(u"B_ExcluiProduto"_s, u"Exclui"_s);
    botoesProdutos.stretch();
    ui.on(B_AdicionaProduto, [this] { AdicionaProdutoClick(); });
    ui.on(B_ExcluiProduto, [this] { ExcluiProdutoClick(); });

    // Nothing is typed into these grids; their rows change through the buttons, where storing the
    // bank, the questions and the checks take place.
    for (platform::DBGrid* g : {grdTipoCodBar, grdExtrato, grdProdutos}) g->setReadOnly(true);
    FirstTabField = edtCodigoBanco;
    // Made last, so that the queries and controls of this window exist when they receive it, and
    // kept for as long as it lives instead of being made at each click.
    extrato_ = std::make_unique<TF_Banco_Detalhe_Extrato_Bancario>(this);
    tipoCodBar_ = std::make_unique<TF_TipoCodBar>(this);
    resize(760, 520);
}

// Defined here because the windows held by unique_ptr are complete types in this file, which their
// deletion needs.
TF_Banco_Detalhe::~TF_Banco_Detalhe() = default;

// Taken from the list at each call, so lookups, sequences and child writes use the connection that
// the bank row uses.
platform::Connection& TF_Banco_Detalhe::banco() const { return lista_->Q_Banco->database()->connection(); }

// The lists are reloaded on each showing, since the window is reused for different banks. For a
// bank being inserted the state test fails first, BancoHomologado is not asked and the
// identification stays open for typing.
void TF_Banco_Detalhe::FormShow()
{
    reabreFilhos();
    const platform::Query& b = *lista_->Q_Banco;
    HabilitaIdentificacaoBanco(b.state() != platform::DatasetState::Insert
                               && BancoHomologado(banco(), b.field(u"CODIGO_BANCO"_s).value()));
}

// Each query is closed before it is bound, so the rows of the previous bank do not remain. With a
// null code the comparison codigo_banco = NULL matches nothing and the three lists come up empty.
void TF_Banco_Detalhe::reabreFilhos()
{
    const QVariant codigo = lista_->Q_Banco->field(u"CODIGO_BANCO"_s).value();
    for (platform::Query* q : {Q_TipoCodBar, Q_HistConcBanco, Q_ProdutoFinanceiro}) {
        q->close();
        q->bind(u"CODIGO_BANCO"_s, codigo);
        q->open();
    }
}

// Locks the code, the name and the correspondent mark of such a bank; the web page and the
// settings on the tabs are not touched here.
void TF_Banco_Detalhe::HabilitaIdentificacaoBanco(bool homologado)
{
    frame::HabilitaCampo(edtCodigoBanco, !homologado);
    frame::HabilitaCampo(edtNome, !homologado);
    chkBancoCorrespondente->setEnabled(!homologado);
}

void TF_Banco_Detalhe::AbreDialogoCheque(const QString& botao)
{
    const DialogoCheque* d = DialogoDoBotao(botao);
    if (!d) return;
    // The dialog gets the list's data source, so it works on the same bank row as this window and
    // not on a copy.
    TF_Detalhe_Banco_Cheque dialogo(*d, lista_->DS_Banco, lista_->Q_Banco->database(), this);
    platform::Dialogs::exec(dialogo);
}

// Child rows carry the bank's code, so the bank must be stored before one is added. A bank in
// neither insert nor edit state has nothing pending and is left alone. If storing throws, the
// caller stops too and no child window opens.
void TF_Banco_Detalhe::GravaBancoAntesDoFilho()
{
    platform::Query& b = *lista_->Q_Banco;
    // Noted before Grava, because the insert state is gone once the row is stored, and the
    // reopening below depends on it.
    const bool novo = b.state() == platform::DatasetState::Insert;
    if (novo || b.state() == platform::DatasetState::Edit) {
        Grava();
        // Storing ends the editing, so the row is put back into edit state and the user can go on
        // in this window.
        b.edit();
    }
    if (novo) reabreFilhos(); // the lists of the code just stored
}

void TF_Banco_Detalhe::ExtratoClick(QPushButton* botao)
{
    GravaBancoAntesDoFilho();
    // Adding comes before the test for an empty list, since the first history is added to exactly
    // such a list; changing and deleting need a current row.
    if (botao == B_AdicionaExtrato) extrato_->NovoRegistro(*Q_HistConcBanco);
    else if (Q_HistConcBanco->isEmpty()) return;
    else if (botao == B_ModificaExtrato) extrato_->AlteraRegistro(*Q_HistConcBanco);
    else if (botao == B_ExcluiExtrato) extrato_->ExcluiRegistro(*Q_HistConcBanco);
}

void TF_Banco_Detalhe::TipoCodBarClick(QPushButton* botao)
{
    if (!botao->isEnabled() || botao->isHidden()) return; // hidden by the window, not by its tab
    platform::Query& tipos = *Q_TipoCodBar;
    platform::Query& b = *lista_->Q_Banco;
    if (botao == B_AdicionaTipo || botao == B_ModificaTipo) {
        GravaBancoAntesDoFilho();
        // A bank that was merely being viewed passes through the call above unchanged, so it is
        // put into edit state here before the type's window opens.
        if (b.state() == platform::DatasetState::Browse) b.edit();
        if (botao == B_AdicionaTipo) tipoCodBar_->NovoRegistro(tipos);
        else if (!tipos.isEmpty()) tipoCodBar_->AlteraRegistro(tipos);
        return;
    }
    if (botao == B_ExcluiTipo) {
        if (tipos.isEmpty()) {
            platform::Messages::advertencia(u"Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!"_s);
            return;
        }
        // The fields and the type are deleted together, once both questions are answered Yes.
        if (CamposDoTipo(banco(), tipos.field(u"ID_TIPO_CODBAR"_s).value()) > 0
            && !platform::Messages::confirmacao(
                u"Existem registros de campos para esse tipo de CodBar.\nDeseja excluir eles para poder continuar?"_s))
            return;
        tipoCodBar_->ExcluiRegistro(tipos);
        // As for adding and changing, the bank ends up in edit state after a type was handled.
        if (b.state() == platform::DatasetState::Browse) b.edit();
        return;
    }
    if (botao == B_CopiaTipo) {
        if (tipos.isEmpty()) {
            platform::Messages::advertencia(u"Não foi encontrado nenhum \"Tipo de CodBar\" para ser copiado!"_s);
            return;
        }
        // Kept before the dataset is closed below, since the current row is lost with it.
        const QVariant atual = tipos.field(u"ID_TIPO_CODBAR"_s).value();
        {
            // The inner block destroys the dialog before the list is read again.
            TF_Copia_Config_Boleto copia(banco(), this);
            copia.Origem(b.field(u"CODIGO_BANCO"_s).value(), atual);
            platform::Dialogs::exec(copia);
        }
        // Closing and opening runs the query again with the bank already bound. A copy made to
        // this same bank appears in the list; one made to another bank does not.
        tipos.close();
        tipos.open();
        tipos.locate(u"ID_TIPO_CODBAR"_s, atual); // not found: the first type
    }
}

void TF_Banco_Detalhe::AdicionaProdutoClick()
{
    GravaBancoAntesDoFilho();
    // Read after the bank is stored, so the search and the new row both use the code as it was
    // saved.
    const QVariant codigo = lista_->Q_Banco->field(u"CODIGO_BANCO"_s).value();
    QVariant escolhido;
    // Products already linked to this bank are left out of the search, so the same one is not
    // offered twice: with products 1, 2 and 3 registered and 2 linked, the user sees 1 and 3.
    frame::F_PesquisaGlobal5->Open(uR"(
SELECT p.id_produto_financeiro AS "Código", p.descricao AS "Descrição"
  FROM tulva_fin.produto_financeiro p
 WHERE NOT EXISTS (SELECT 1 FROM tulva_fin.banco_produto_financeiro b
                    WHERE b.id_produto_financeiro = p.id_produto_financeiro AND b.codigo_banco = :banco))"_s,
                                   {{u"banco"_s, codigo}}, 1, escolhido, {}, frame::pgWordSearch, 3, 2);
    // Leaving the search without a choice ends here, before a row is appended or a sequence number
    // is used.
    if (escolhido.isNull()) return;
    // The insert statement does not write the description; it is looked up so that the grid can
    // show it in the new row without reading the list again.
    const QVariant descricao = frame::BuscaValor(banco(), u"TULVA_FIN.PRODUTO_FINANCEIRO"_s, u"DESCRICAO"_s,
                                                 u"ID_PRODUTO_FINANCEIRO"_s, escolhido);
    platform::Query& p = *Q_ProdutoFinanceiro;
    // The append, the key from the sequence, the field values and the post run together in the
    // function handed to AplicaEmUnidade, so the row is not left half filled by this handler.
    frame::AplicaEmUnidade(banco(), p, [&] {
        p.append();
        p.field(u"ID_BANCO_PRODUTO_FINANCEIRO"_s)
            .setValue(frame::ProximoSequencial(banco(), u"TULVA_FIN.SQ_BANCO_PRODUTO_FINANCEIRO"_s));
        p.field(u"CODIGO_BANCO"_s).setValue(codigo);
        p.field(u"ID_PRODUTO_FINANCEIRO"_s).setValue(escolhido);
        p.field(u"DESCRICAO"_s).setValue(descricao);
        p.post();
    });
}

void TF_Banco_Detalhe::ExcluiProdutoClick()
{
    platform::Query& b = *lista_->Q_Banco;
    // The bank goes into edit state before the checks, so this happens even when the list is empty
    // or the user then answers No.
    if (b.state() == platform::DatasetState::Browse) b.edit();
    if (Q_ProdutoFinanceiro->isEmpty()) return;
    if (platform::Messages::padrao(u"Deseja excluir o registro ?"_s, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The removal takes the grid's current row and reaches the table through the delete statement,
    // by the key of the link. It runs only after a Yes.
    frame::AplicaEmUnidade(banco(), *Q_ProdutoFinanceiro, [this] { Q_ProdutoFinanceiro->remove(); });
}

} // namespace tulva::payables::banks
