// Shared behaviour of windows' controls: a grid ordered by a column's title, a container's controls enabled, a list's pop-up
// menu over its buttons, a login's edits.
#include "frame/Controles.h"

#include "frame/Rotinas.h"
#include "frame/TrechoSQL.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Error.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/WaitCursor.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <QPair>

#include <functional>
#include <optional>

namespace tulva::frame {

namespace {

// Reorders list grids, walks selection marks, switches controls between locked and editable, and
// ties a list's menu and keys to its buttons. A title click goes from the grid to its query and
// the column's field, then to a rewritten statement that is reopened or rolled back. Both mark
// functions hand a rule for the new value to one shared walk. The menu, the key filter and the
// Enter test cooperate through the list itself: the filter is installed on it and a dynamic
// property on it records that Enter is taken.
platform::Query& ConsultaDaGrade(platform::DBGrid& grid)
{
    auto* q = qobject_cast<platform::Query*>(grid.dataset());
    if (!q) throw platform::Error(QStringLiteral("A grade %1 não está ligada a uma consulta").arg(grid.objectName()));
    return *q;
}

// The columns the statement itself returns: the only names an ORDER BY may take.
QStringList ColunasDaConsulta(const platform::Query& q)
{
    QStringList nomes;
    for (const auto& f : q.fields())
        if (f->kind() == platform::FieldKind::Data) nomes << f->name();
    return nomes;
}

// A column without a field throws here while the arguments are still being built, before the query
// is closed, so the open list is not disturbed.
QString CampoDaColuna(platform::DBGrid& grid, int coluna)
{
    platform::Field* f = grid.gridModel()->fieldOf(coluna);
    if (!f) throw platform::Error(QStringLiteral("Coluna %1 da grade %2 sem campo").arg(coluna).arg(grid.objectName()));
    return f->name();
}

void Reabre(platform::Query& q, const QString& sql)
{
    platform::WaitCursor ampulheta;
    q.close();
    q.setSql(sql);
    q.open();
}

void ReabreOuVolta(platform::Query& q, const QString& novo, const QString& anterior)
{
    try {
        Reabre(q, novo);
    } catch (...) {
        // The inner try keeps a second failure from replacing the one the caller has to hear
        // about.
        try {
            Reabre(q, anterior);
        } catch (...) {
            // The list stays closed; the first error says why.
        }
        // Passed on even when the earlier statement reopened well: OrdenaPorColuna lets it
        // through, InverteOrdemColuna turns it into a message.
        throw;
    }
}

} // namespace

void OrdenaPorColuna(platform::DBGrid& grid, int coluna, const QString& marca)
{
    platform::Query& q = ConsultaDaGrade(grid);
    // Copied before anything changes, because it is both the text to rewrite and the one to fall
    // back on.
    const QString anterior = q.sql();
    ReabreOuVolta(q,
                  OrdenaPorColuna(anterior, CampoDaColuna(grid, coluna), ColunasDaConsulta(q),
                                  marca.isEmpty() ? MarcaOrderBy() : marca),
                  anterior);
}

void InverteOrdemColuna(platform::DBGrid& grid, int coluna)
{
    // Outside the try on purpose of order: a grid not bound to a query still throws its own error
    // instead of showing the filter message.
    platform::Query& q = ConsultaDaGrade(grid);
    const QString anterior = q.sql();
    try {
        ReabreOuVolta(q, InverteOrdemColuna(anterior, CampoDaColuna(grid, coluna), ColunasDaConsulta(q)), anterior);
    } catch (const std::exception&) {
        platform::Messages::erro(QStringLiteral("Erro no filtro!"));
    }
}

namespace {

// The one walk of a selection column: `novo` answers a row's new mark, or nothing to leave it.
void PercorreMarcas(platform::Dataset& d, const QString& campo, PercursoMarcas percurso,
                    const std::function<std::optional<int>(double)>& novo)
{
    if (!d.active()) return;
    const bool todas = percurso == PercursoMarcas::TodasAsLinhas;
    d.checkBrowseMode();
    const platform::Bookmark atual = d.bookmark();
    // Shared by the normal and the failing end of the walk. If the bookmark is no longer valid,
    // TodasAsLinhas leaves the cursor where the walk stopped.
    const auto volta = [&] {
        if (!todas) d.first();
        else if (atual && d.bookmarkValid(atual)) d.gotoBookmark(atual);
    };
    d.disableControls();
    try {
        for (d.first(); !d.eof(); d.next()) {
            const std::optional<int> marca = novo(d.field(campo).asFloat());
            // No new mark means skip the row, except under TodasAsLinhas, where it would still be
            // edited and posted unchanged.
            if (!marca && !todas) continue;
            d.edit();
            if (marca) d.field(campo).setValue(*marca);
            d.post();
        }
    } catch (...) {
        // The walk stops at the refused row: the rows before it keep their marks, the refused one
        // is given back as it was (its message says why), and the list goes back where it was.
        try {
            // Cancelled before volta moves the cursor, so the refused row is no longer in edit
            // when the list is repositioned. An error raised outside Edit has nothing to cancel.
            if (d.state() == platform::DatasetState::Edit) d.cancel();
            volta();
        } catch (...) {
            // The first error says why.
        }
        d.enableControls();
        throw;
    }
    volta();
    d.enableControls();
}

} // namespace

void MarcaSelecao(platform::Dataset& d, const QString& campo, int de, int para, PercursoMarcas percurso)
{
    const bool todas = percurso == PercursoMarcas::TodasAsLinhas;
    PercorreMarcas(d, campo, percurso, [=](double marca) -> std::optional<int> {
        // With de 0 and para 1, marks 0, 1, 0 lead to posts on the first and third rows; a mark of
        // any other value is left alone unless all rows are asked for.
        if (todas || marca == de) return para;
        return std::nullopt;
    });
}

void InverteSelecao(platform::Dataset& d, const QString& campo, PercursoMarcas percurso)
{
    // Exactly 1 becomes 0 and anything else becomes 1. The rule answers for each row it is given,
    // so the walk posts them under both modes, and the mode decides just where the list is left.
    PercorreMarcas(d, campo, percurso, [](double marca) -> std::optional<int> { return marca == 1 ? 0 : 1; });
}

void HabilitaControles(QWidget* container, bool habilita)
{
    if (!container) return;
    // One level at a time, with recursion for what no branch claims. A full-depth search would
    // also reach inner widgets, such as the line edit inside a spin box, and change them
    // separately from their owner.
    for (QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Tested ahead of QLineEdit: a numeric edit built on that class would otherwise become
        // read-only instead of disabled.
        if (qobject_cast<platform::TNumEdit*>(w)) {
            w->setEnabled(habilita);
            continue;
        }
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            edit->setReadOnly(!habilita);
            continue;
        }
        // The lookup combo has to be matched here, before the test below that passes over every
        // QComboBox.
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<platform::DBRadioGroup*>(w)
            || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<platform::DBLookupComboBox*>(w)
            || qobject_cast<QAbstractItemView*>(w)) {
            w->setEnabled(habilita);
            continue;
        }
        // Memos and plain drop-down lists stay as they are; containers are walked.
        if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QComboBox*>(w)) continue;
        HabilitaControles(w, habilita);
    }
}

void HabilitaCampo(QWidget* controle, bool editavel)
{
    if (!controle) return;
    // Undoes an earlier disabling, since read-only here means enabled but not writable; the combo
    // is the exception and is disabled further down.
    controle->setEnabled(true);
    if (auto* e = qobject_cast<QLineEdit*>(controle)) e->setReadOnly(!editavel);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(controle)) m->setReadOnly(!editavel);
    else if (auto* t = qobject_cast<QTextEdit*>(controle)) t->setReadOnly(!editavel);
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(controle)) s->setReadOnly(!editavel);
    else if (qobject_cast<QComboBox*>(controle)) controle->setEnabled(editavel); // a combo has no read-only state
    // Qt::NoFocus refuses focus by click as well as by Tab.
    controle->setFocusPolicy(editavel ? Qt::StrongFocus : Qt::NoFocus);
    QPalette p = controle->palette();
    // Without a colour group, setColor covers the disabled state too, so a disabled combo also
    // gets the grey.
    p.setColor(QPalette::Base, editavel ? QColor(Qt::white) : QColor(240, 240, 240));
    controle->setPalette(p);
}

void HabilitaEdicao(QWidget* container, bool editavel)
{
    if (!container) return;
    for (QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<platform::DBRadioGroup*>(w)) {
            w->setEnabled(editavel);
        } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w)
                   || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w)) {
            HabilitaCampo(w, editavel);
        } else if (!qobject_cast<QAbstractItemView*>(w)) {
            // What arrives here is treated as a container. Item views are neither changed nor
            // entered, so a grid keeps its state in read-only mode.
            HabilitaEdicao(w, editavel);
        }
    }
}

void UsuarioEmMaiusculas(QLineEdit* usuario)
{
    // textEdited fires for the user's typing and not for setText, so the rewrite below does not
    // call this handler again.
    QObject::connect(usuario, &QLineEdit::textEdited, usuario, [usuario](const QString& texto) {
        // Saved first because setText sends the cursor to the end: typing b between A and C leaves
        // it at 2, and it must be 2 again after ABC is set.
        const int cursor = usuario->cursorPosition();
        usuario->setText(texto.toUpper());
        usuario->setCursorPosition(cursor);
    });
}

bool ConfereSenhaDigitada(platform::Connection& banco, const QString& usuario, QLineEdit* senha)
{
    if (ConfirmaUsuario(banco, usuario, senha->text())) return true;
    platform::Messages::padrao(QStringLiteral("Senha e usuário não combinam !"), QMessageBox::Critical);
    senha->setFocus();
    return false;
}

namespace {

// Name of the dynamic property that MenuDaLista sets on a list and EnterDaLista reads.
const char* const kEnterDaLista = "tulva_enter_da_lista";

// A key as a list's entries compare it: the keypad's Enter is Enter.
QKeySequence TeclaComparada(int tecla, Qt::KeyboardModifiers modificadores)
{
    if (tecla == Qt::Key_Enter) tecla = Qt::Key_Return;
    // Other modifiers stay, so Ctrl+Enter does not match plain Enter. Dropping the keypad flag
    // also makes keypad digits equal to those of the main keys.
    return QKeySequence(QKeyCombination(modificadores & ~Qt::KeypadModifier, Qt::Key(tecla)));
}

// The list's keys: a ShortcutOverride of an entry's key is accepted, so no window shortcut of the
// same sequence takes it (two would cancel each other out), and its key press presses the entry.
class TeclasDaLista : public QObject {
public:
    TeclasDaLista(QAbstractItemView* lista, QList<ItemMenuLista> itens) : QObject(lista), itens_(std::move(itens)) {}

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // Both of these event types arrive as QKeyEvent, which is what allows the static_cast
        // below.
        if (evento->type() != QEvent::ShortcutOverride && evento->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(evento);
        const QKeySequence tecla = TeclaComparada(k->key(), k->modifiers());
        for (const ItemMenuLista& item : itens_) {
            // An entry without a key is passed over before its first combination is read; later
            // combinations of a sequence are not compared.
            if (item.tecla.isEmpty() || TeclaComparada(item.tecla[0].key(), item.tecla[0].keyboardModifiers()) != tecla) continue;
            k->accept();
            // Qt sends the override and then the key press for one keystroke, so clicking on the
            // second alone avoids a double click. The key is consumed even if the button turns out
            // to be disabled.
            if (evento->type() == QEvent::KeyPress) Pressiona(item.botao);
            return true;
        }
        return QObject::eventFilter(objeto, evento);
    }
    static void Pressiona(QAbstractButton* botao)
    {
        // isHidden is true for a button hidden explicitly, not for one whose parent merely is not
        // showing, so the latter can still be pressed.
        if (botao && botao->isEnabled() && !botao->isHidden()) botao->click();
    }

private:
    // The entries are copied but their buttons are plain pointers, so the buttons must live as
    // long as the list and its menu.
    QList<ItemMenuLista> itens_;
};

} // namespace

QMenu* MenuDaLista(QAbstractItemView* lista, const QString& nome, const QList<ItemMenuLista>& itens)
{
    auto* menu = new QMenu(lista);
    menu->setObjectName(nome);
    QList<QPair<QAction*, QAbstractButton*>> espelhos;
    for (const ItemMenuLista& item : itens) {
        // The key is shown beside the entry; the list's filter below is what makes it work.
        auto* a = menu->addAction(item.legenda);
        a->setObjectName(item.nome);
        a->setShortcut(item.tecla);
        a->setShortcutContext(Qt::WidgetShortcut);
        // The pointer is copied into the lambda because item refers into the caller's list, which
        // may be gone when the entry is chosen.
        QObject::connect(a, &QAction::triggered, lista, [b = item.botao] { TeclasDaLista::Pressiona(b); });
        espelhos.append({a, item.botao});
        if (!item.tecla.isEmpty()
            && TeclaComparada(item.tecla[0].key(), item.tecla[0].keyboardModifiers()) == QKeySequence(Qt::Key_Return))
            lista->setProperty(kEnterDaLista, true);
    }
    // Button states are read at each popup, since they change after the menu is built. The key
    // filter does not rely on them and asks the button itself.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [espelhos] {
        for (const auto& [a, b] : espelhos) {
            a->setVisible(b && !b->isHidden());
            a->setEnabled(b && b->isEnabled());
        }
    });
    // Each call adds another filter and another menu connection, so a list takes one call; the
    // filter is the list's child and is deleted with it.
    lista->installEventFilter(new TeclasDaLista(lista, itens));
    lista->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area Qt gives the point in viewport coordinates, hence the mapping through the
    // viewport and not the list, which would be off by the headers.
    QObject::connect(lista, &QWidget::customContextMenuRequested, menu,
                     [lista, menu](const QPoint& p) { menu->popup(lista->viewport()->mapToGlobal(p)); });
    return menu;
}

namespace {

// The product's colours are written as the Windows COLORREF they were chosen in (0x00BBGGRR).
QColor CorWindows(unsigned colorref) { return QColor(colorref & 0xFF, (colorref >> 8) & 0xFF, (colorref >> 16) & 0xFF); }

void EstiloGrade(platform::DBGrid& grade, const QString& fonteTitulo, bool faixas)
{
    grade.setFont(QFont(QStringLiteral("Verdana"), 8));
    grade.setAlternatingRowColors(faixas);
    QPalette p = grade.palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Base, Qt::white);
        // 15593713 is 0xEDF0F1, which CorWindows reads as red 241, green 240, blue 237.
        p.setColor(g, QPalette::AlternateBase, CorWindows(15593713));
        p.setColor(g, QPalette::Highlight, CorWindows(6956042));
        p.setColor(g, QPalette::HighlightedText, Qt::white);
    }
    grade.setPalette(p);
    grade.horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; font-family: \"%2\"; }")
            .arg(CorWindows(12377822).name(), fonteTitulo));
    grade.verticalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; }").arg(CorWindows(13160660).name()));
}

} // namespace

void EstiloDefault(platform::DBGrid& grade) { EstiloGrade(grade, QStringLiteral("Verdana"), true); }
void EstiloDefault2(platform::DBGrid& grade) { EstiloGrade(grade, QStringLiteral("Tahoma"), true); }
void EstiloSubGrid(platform::DBGrid& grade) { EstiloGrade(grade, QStringLiteral("Verdana"), false); }

bool EnterDaLista(const QWidget* controle)
{
    // Climbs through the parents because the focus may lie in a cell editor inside the list. The
    // window itself is not tested.
    for (const QWidget* w = controle; w && !w->isWindow(); w = w->parentWidget())
        if (w->property(kEnterDaLista).toBool()) return true;
    return false;
}

} // namespace tulva::frame
