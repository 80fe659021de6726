# Голец (Salvelinus alpinus)
system name:golec
name:Голец
caught name:гольца
maximal weight:5000
minimal weight:300
maximal depth:2500
minimal depth:100
favourite depth:bottom-65:center-55:top-30
filter:3
status:1
force:7
endurance:230
accuracy:9
day activity:80
night activity:25
price:8
rate:100
valuable weight:500
power:50
experience:3
exp rate:60
<!nsd
Икра:97:bio
живец:85:bio
Червь:70:bio
Мормыш:70:bio
Ручейник:60:bio
blesna s:70:kolebl
blesna m:80:kolebl
blesna b:75:kolebl
blesna s:75:vertush
blesna m:75:vertush
nsd!>
<!bit
rezkiy
utop
!bit>
<!pr
!pr>
end!Version-1.5
