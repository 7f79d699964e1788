#pragma once

#include "layouts/base/Bloco.h"
#include "layouts/base/Continuacao.h"
#include "layouts/base/EtiquetaPrograma.h"
#include "layouts/base/ListaNcm.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace tulva::layouts::manual_notes {

class NotaAvulsa;

// The Tramesk family's continuous manual-note forms' one body (`CorpoTramesk` over a form's
// values `FormaTramesk`): the header on every sheet; the items on the kit's continuation pages
// (C rows a sheet, C - 1 under "DE TRANSPORTE", which prints once the total is above 0; a note that
// went on over ending a full last sheet too, the lower blocks on a sheet of their own), a valued
// line its columns and its value carried, a text line (quantity 0, or a line not of TIPO "P",
// where the form has them) the code and the description alone, each in pieces of its width; the
// ICMS groups' texts in pieces of 139, 159 and 152; the body observation (two of 150); totals,
// carrier and volumes; the ICMS lines under their heading; the additional observations (pieces of
// 70, the fifth to the seventh only above line 57); the due dates where the form has them; eight
// classifications; the stub and the number.
struct FormaTramesk {
    const Bloco& cabecalho;
    const Bloco& itemValorado;           // the description's first piece as texto("DESCRICAO")
    const Bloco* itemTexto;              // null: every line valued
    int larguraValorado, larguraTexto;   // description widths
    int pedacos;                         // at most, a line's first included
    int colunaDescricao;
    const DescricaoContinuacao& continuacao;
    // The ICMS groups' texts: from this line; 0: two lines below the items when the line after
    // them is above 23, else from 35.
    int linhaGrupos;
    const Bloco& corpo;                  // texto("CORPO_1"), texto("CORPO_2")
    const Bloco& totais;                 // totals, carrier and volumes
    int linhaTributacao, colunaCabecalhoTributacao, linhaAposTributacao;
    int colunaAdicionais;
    bool vencimentos;                    // "Data Vencimento: " on (56, 5)
    const GradeNcm& classificacoes;
    const Bloco& rodape;                 // the stub and the number
    std::optional<EtiquetaPrograma> etiqueta;
    bool regimeDecreto;                  // the ICMS groups' texts of the Decree 49.113 regime only for a customer under it
};

// The statements the body runs, prepared once a run.
class ConsultasTramesk;

class CorpoTramesk {
public:
    explicit CorpoTramesk(const FormaTramesk& forma);
    ~CorpoTramesk();
    void operator()(NotaAvulsa& n);

private:
    const FormaTramesk& f_;
    std::shared_ptr<ConsultasTramesk> q_; // shared: the body is copied into the run
};

// The due-date line of the company-6 form: the note's one due date after the label, or " / " and
// each of its due dates in date order; the label alone without titles; the first 60 characters.
QString LinhaVencimentos(const QStringList& datas);

// The additional observations' pieces of 70 from line `linha`: characters 1-70 there, then one
// line further down each of 71-140, 141-210, 211-280 when the text reaches them, and 281-350,
// 351-420, 421-490 each only while the line is still below 57 (else left out, the line staying).
struct PedacoAdicional {
    int linha;
    QString texto;
};
std::vector<PedacoAdicional> PedacosAdicionais(const QString& texto, int linha);

} // namespace tulva::layouts::manual_notes
