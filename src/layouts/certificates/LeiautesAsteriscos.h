#pragma once

#include "layouts/certificates/CicloCertificado.h"

namespace tulva::layouts::certificates {

// The asterisk-filled certificates and transit guides of the casmeno, lorquest and pirelsa plants:
// one design over a table of parameters. The rows from R, N a page, the closing block of each page
// with its own sums from line B (R + N + 1, or R + N) at the table's offsets; "OBS: " and the
// joined memo in lines of W padded with "*" from the description's column, then lines of W
// asterisks down to the page's last row line; the first row's consignee and destination and the
// page sums handed to the form after each row. The certificates and the casmeno guide refuse a
// note without products (the form's edible check, by the note's key) before anything prints.
struct Lugar2 {
    int linha; // offset from B
    int coluna;
};
struct ParametrosAsteriscos {
    const char* nome;
    bool guia;
    bool verificaProdutos;  // the form's edible check first (certificates, casmeno guide)
    bool marcaPadrao;       // the default brand of [certificado_guia_casmeno] for a blank MARCA
    int corteConsignatario; // the first consignee cut to that many characters (0: whole)
    int R, N;
    int descricao, peso, quantidade, volume;
    int W;
    int deslocaB;           // B = R + N + deslocaB
    int marcaObservacoes;   // the line of "CONTINUA..." at a break among the observations (0: none)
    Lugar2 notas, serie, pesoTotal, qtdeTotal, temperatura, ponto, remetente, marca, consignatario, registro, embarcador,
        transporte, destino, hora, lacre, vias, cidade, dia, mes, ano;
};

// The table's rows, by layout (the lorquest guide's two kinds apart).
extern const ParametrosAsteriscos kCertificadoCasmeno, kGuiaCasmeno, kCertificadoLorquest, kGuiaLorquestComestivel,
    kGuiaLorquestOutros, kCertificadoPirelsa, kGuiaPirelsa;

void ImprimeLeiauteAsteriscos(FormularioCertificado& formulario, const ParametrosAsteriscos& parametros);

// The transport line of the closing block: under IMPRIME_DADOS_CERTIFICADO 1 "RODOVIARIO" with
// " - " and each box not blank; otherwise the means when not blank, and with a plate " - " and
// the plate after it ("RODOVIARIO" standing for a blank means). Pelcora's rule too.
QString TransporteCertificado(bool imprimeDados, const QString& meio, const QString& placa);

void impressao_certificado_sanitario_casmeno(FormularioCertificado& formulario);
void impressao_certificado_sanitario_avulso_lorquest(FormularioCertificado& formulario);
void impressao_certificado_sanitario_pirelsa_alimentos(FormularioCertificado& formulario);
void impressao_guia_transito_casmeno(FormularioCertificado& formulario);
void impressao_guia_transito_avulso_lorquest(FormularioCertificado& formulario);
void impressao_guia_transito_pirelsa_alimentos(FormularioCertificado& formulario);

} // namespace tulva::layouts::certificates
