// Exports a grid to a spreadsheet file.
#include "frame/ExportaGrid.h"

#include "platform/Currency.h"
#include "platform/DBGrid.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Messages.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

#include <xlsxwriter.h>

#include <cstdio>
#include <memory>

namespace tulva::frame {

namespace {

// The model's columns as the grid shows them: visible ones, in their on-screen order.
QList<int> colunasVisiveis(QAbstractItemView* grid)
{
    // The position in the returned list becomes the sheet column, so the titles and the rows must
    // both be walked through the same list. With columns 0, 1 and 2, column 2 dragged to the front
    // and column 1 hidden, the result is 2, 0.
    QAbstractItemModel* modelo = grid->model();
    QHeaderView* cabecalho = nullptr;
    // This default serves views that are neither table nor tree: they have no header to ask, so
    // every model column is exported in model order.
    std::function<bool(int)> oculta = [](int) { return false; };
    if (auto* tabela = qobject_cast<QTableView*>(grid)) {
        cabecalho = tabela->horizontalHeader();
        oculta = [tabela](int c) { return tabela->isColumnHidden(c); };
    } else if (auto* arvore = qobject_cast<QTreeView*>(grid)) {
        cabecalho = arvore->header();
        oculta = [arvore](int c) { return arvore->isColumnHidden(c); };
    }
    QList<int> colunas;
    const int total = modelo->columnCount();
    for (int v = 0; v < total; ++v) {
        // The header maps an on-screen position to the model's column. It answers -1 for a
        // position it does not have, which the test below drops before it can reach the model.
        const int c = cabecalho ? cabecalho->logicalIndex(v) : v;
        if (c >= 0 && !oculta(c)) colunas.append(c);
    }
    return colunas;
}

// The default time is a null QTime, which is not valid, so a plain date gets midnight.
// Milliseconds become a fraction of the seconds: 30 s and 250 ms give 30.25.
lxw_datetime dataHora(const QDate& d, const QTime& t = {})
{
    return {d.year(), d.month(), d.day(), t.isValid() ? t.hour() : 0, t.isValid() ? t.minute() : 0,
            t.isValid() ? t.second() + t.msec() / 1000.0 : 0.0};
}

// Turns a writer's error code into an exception that names the cell. Row and column are counted
// from 1, as a spreadsheet shows them, while the writer's own calls count from 0.
void confere(lxw_error erro, const QString& arquivo, int linha, int coluna)
{
    if (erro == LXW_NO_ERROR) return;
    throw platform::Error(QStringLiteral("Não foi possível exportar a linha %1, coluna %2 para %3: %4")
                              .arg(linha)
                              .arg(coluna)
                              .arg(arquivo, QString::fromUtf8(lxw_strerror(erro))));
}

} // namespace

// Everything is checked and loaded before the temporary file exists. From then on the guard
// declared below cleans up on every way out, and the target is touched only by the final rename.
void GravaPlanilhaGrid(QAbstractItemView* grid, const QString& arquivo)
{
    QAbstractItemModel* modelo = grid ? grid->model() : nullptr;
    // A model may load its rows in portions, and rowCount() tells only those already loaded.
    // Without this loop the sheet would end at the last portion the user had scrolled to.
    if (!modelo) throw platform::Error(QStringLiteral("O grid não tem dados para exportar"));
    while (modelo->canFetchMore({})) modelo->fetchMore({});

    const QFileInfo destino(arquivo);
    // The temporary file lies in the target's own directory because a rename is a single step only
    // within one file system. The process id keeps two running programs apart: "vendas.xlsx" in
    // process 4711 gives ".vendas.xlsx.4711.tmp".
    const QString temporario = destino.absoluteDir().filePath(QStringLiteral(".%1.%2.tmp")
                                                                 .arg(destino.fileName())
                                                                 .arg(QCoreApplication::applicationPid()));
    const QByteArray nomeTemporario = QFile::encodeName(temporario);
    lxw_workbook* livro = workbook_new(nomeTemporario.constData());
    if (!livro) throw platform::Error(QStringLiteral("Não foi possível criar a planilha %1").arg(arquivo));
    // Guard for the exceptions thrown while cells are written. It holds a reference to the local
    // pointer, so setting that pointer to null later also tells the guard that there is nothing
    // left to close. The workbook is closed before the removal because closing is what writes the
    // file. After a successful rename the temporary name no longer exists and the removal has no
    // effect.
    struct Descarta {
        lxw_workbook*& livro;
        const QString& temporario;
        ~Descarta()
        {
            if (livro) workbook_close(livro);
            QFile::remove(temporario);
        }
    } descarta{livro, temporario};

    // The sheet and the formats belong to the workbook and are released with it, so none of them
    // is freed here. A null name gives the library's default sheet name.
    lxw_worksheet* folha = workbook_add_worksheet(livro, nullptr);
    lxw_format* titulo = workbook_add_format(livro);
    format_set_bold(titulo);
    lxw_format* data = workbook_add_format(livro);
    format_set_num_format(data, "dd/mm/yyyy");
    lxw_format* dataHoraFmt = workbook_add_format(livro);
    format_set_num_format(dataHoraFmt, "dd/mm/yyyy hh:mm:ss");

    // A data grid shows formatted texts; its dataset's values keep their types.
    auto* dados = qobject_cast<platform::DBGrid*>(grid);
    // A column of a data grid that has no field behind it falls through to the model's edit value,
    // as in any other view.
    auto valorDe = [&](const QModelIndex& indice) -> QVariant {
        if (dados)
            if (platform::Field* campo = dados->gridModel()->fieldOf(indice.column()))
                return dados->gridModel()->valueAt(indice.row(), *campo);
        return modelo->data(indice, Qt::EditRole);
    };
    const QList<int> colunas = colunasVisiveis(grid);
    for (int i = 0; i < colunas.size(); ++i) {
        const QByteArray texto = modelo->headerData(colunas[i], Qt::Horizontal, Qt::DisplayRole).toString().toUtf8();
        confere(worksheet_write_string(folha, 0, lxw_col_t(i), texto.constData(), titulo), arquivo, 1, i + 1);
        // The width follows the title, between 8 and 40: a title of 3 bytes gives 8, one of 10
        // gives 12, one of 50 gives 40. The size is in UTF-8 bytes, so an accented letter counts
        // twice.
        worksheet_set_column(folha, lxw_col_t(i), lxw_col_t(i), qBound(8, int(texto.size()) + 2, 40), nullptr);
    }
    const int linhas = modelo->rowCount();
    for (int r = 0; r < linhas; ++r) {
        const lxw_row_t linha = lxw_row_t(r + 1);
        for (int i = 0; i < colunas.size(); ++i) {
            const QModelIndex indice = modelo->index(r, colunas[i]);
            const QVariant valor = valorDe(indice);
            const lxw_col_t coluna = lxw_col_t(i);
            lxw_error erro = LXW_NO_ERROR;
            // Null has to be tested first: a Null that still carries a type would pass the tests
            // below and be written as 0 or false.
            if (!valor.isValid() || valor.isNull()) {
                continue; // an empty cell
            } else if (valor.userType() == qMetaTypeId<platform::Currency>()) {
                erro = worksheet_write_number(folha, linha, coluna, valor.value<platform::Currency>().toDouble(), nullptr);
            } else if (valor.typeId() == QMetaType::Int || valor.typeId() == QMetaType::LongLong
                       || valor.typeId() == QMetaType::UInt || valor.typeId() == QMetaType::ULongLong
                       || valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Float) {
                erro = worksheet_write_number(folha, linha, coluna, valor.toDouble(), nullptr);
            } else if (valor.typeId() == QMetaType::Bool) {
                erro = worksheet_write_boolean(folha, linha, coluna, valor.toBool(), nullptr);
            } else if (valor.typeId() == QMetaType::QDate && valor.toDate().isValid()) {
                lxw_datetime d = dataHora(valor.toDate());
                erro = worksheet_write_datetime(folha, linha, coluna, &d, data);
            } else if (valor.typeId() == QMetaType::QDateTime && valor.toDateTime().isValid()) {
                lxw_datetime d = dataHora(valor.toDateTime().date(), valor.toDateTime().time());
                erro = worksheet_write_datetime(folha, linha, coluna, &d, dataHoraFmt);
            } else {
                // Texts arrive here, and so do invalid dates and any type not listed above. An
                // empty text writes no cell and leaves the error code at success.
                const QByteArray texto = modelo->data(indice, Qt::DisplayRole).toString().toUtf8();
                if (!texto.isEmpty()) erro = worksheet_write_string(folha, linha, coluna, texto.constData(), nullptr);
            }
            confere(erro, arquivo, r + 2, i + 1);
        }
    }
    // workbook_close() frees the workbook even when it fails. The pointer is therefore cleared
    // first; otherwise the guard would close it a second time when the exception below is thrown.
    lxw_workbook* fechando = livro;
    livro = nullptr;
    const lxw_error fechou = workbook_close(fechando);
    if (fechou != LXW_NO_ERROR)
        throw platform::Error(QStringLiteral("Não foi possível gravar a planilha %1: %2")
                                  .arg(arquivo, QString::fromUtf8(lxw_strerror(fechou))));
    // rename() replaces the old file in one step: it is either the old or the complete new one.
    if (std::rename(nomeTemporario.constData(), QFile::encodeName(destino.absoluteFilePath()).constData()) != 0)
        throw platform::Error(QStringLiteral("Não foi possível gravar a planilha %1").arg(arquivo));
}

// A null grid is tolerated only for the dialog's parent; GravaPlanilhaGrid then refuses it. Its
// exceptions pass to the caller, so the closing message appears only after the file is in place.
void ExportaGrid(QAbstractItemView* grid)
{
    const QString arquivo = platform::Dialogs::saveFileName(
        grid ? grid->window() : nullptr, QStringLiteral("Exportar grid"), QString(),
        QStringLiteral("Pasta de trabalho do Excel (*.xlsx);;Pasta de trabalho do Excel 97-2003 (*.xls)"));
    if (arquivo.isEmpty()) return;
    // Only the part after the last dot counts, in lower case: "Vendas.2.XLSX" gives "xlsx". A name
    // without a dot gives an empty suffix and is refused.
    const QString extensao = QFileInfo(arquivo).suffix().toLower();
    if (extensao != u"xlsx" && extensao != u"xls") {
        platform::Messages::padrao(QStringLiteral("Extensão de arquivo não suportada!"), QMessageBox::Warning);
        return;
    }
    GravaPlanilhaGrid(grid, arquivo);
    platform::Messages::padrao(QStringLiteral("Exportação do grid concluída."), QMessageBox::Information);
}

} // namespace tulva::frame
