#pragma once

#include "platform/printing/Report.h"

#include <QString>
#include <QVariant>

#include <span>

namespace tulva::platform {
class Dataset;
}

namespace tulva::frame {

// The pieces the title listings (receivables and payables) share: their columns as one table that
// gives the header's titles, the detail's fields and the summary's totals; the status boxes.
struct ColunaListagem {
    enum Tipo { Texto, Codigo, Data, Dinheiro };
    const char* titulo;
    const char* campo;
    double x, largura;
    Tipo tipo;
};

// An amount "##,##0.00", a date "dd/MM/yyyy" (Null empty), a code as an integer when it is one.
QString DinheiroListagem(const QVariant& v);
QString DataListagem(const QVariant& v);
QString CodigoListagem(const QVariant& v);

// Each column's title on the header at `yTitulos` (5 mm high), its field on the detail (the
// detail's height), amounts and codes right-aligned; and, on the summary at 1.5 mm, each amount's
// sum over every row the list shows, read without moving it.
void ColunasListagem(platform::ReportBand& cabecalho, double yTitulos, platform::ReportBand& detalhe,
                     std::span<const ColunaListagem> colunas, const platform::ReportFont& normal,
                     const platform::ReportFont& negrito);
void TotaisListagem(platform::ReportBand& resumo, const platform::Dataset& titulos, std::span<const ColunaListagem> colunas,
                    const platform::ReportFont& negrito);

// A status box of the header: a square, ticked with an "X" when the box was checked, and its
// caption beside it in `largura` mm.
void CaixaListagem(platform::ReportBand& b, double x, double y, const QString& legenda, bool marcada,
                   const platform::ReportFont& f, double largura);

} // namespace tulva::frame
